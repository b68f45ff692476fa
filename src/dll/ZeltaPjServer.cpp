// The classes ZeltaPj.dll serves. A class joins the list once it is built; registration and
// the class factories take only what is listed.
#include "automation/com/ServerClasses.h"

#include <vector>

#include "bridge/clsInCommunicate.h"
#include "dll/ApartmentComponent.h"
#include "host/Application.h"
#include "host/OtherUtils.h"
#include "typelib/ZeltaPjLibrary.h"

namespace zeltapj::automation::com {

std::span<const ServerClass> serverClasses() {
  static const std::vector<ServerClass> classes = {
      {&typelib::zeltaPjClass(u"clsInCommunicate"),
       [] { return bridge::clsInCommunicate::create(dll::apartmentComponent()); }},
      {&host::Application::coClass(),
       [] {
         const std::shared_ptr<dll::Apartment> apartment = dll::apartment();
         return host::Application::create(dll::Apartment::component(apartment), apartment->desktop());
       }},
      {&host::OtherUtils::coClass(),
       [] {
         const std::shared_ptr<dll::Apartment> apartment = dll::apartment();
         return std::make_shared<host::OtherUtils>(dll::Apartment::component(apartment), apartment->desktop());
       }},
  };
  return classes;
}

}  // namespace zeltapj::automation::com
