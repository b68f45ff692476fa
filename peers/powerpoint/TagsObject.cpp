// The tag collection's members; Item is its default member.
#include "powerpoint/TagsObject.h"

#include "automation/Conversions.h"

namespace zeltapj::peers::powerpoint {

using automation::Arguments;
using automation::Variant;

namespace {
// Exposes a tag collection, by name or by position, through a dispatch table built on first use
// and shared by every TagsObject. A handler announces its member to context_, converts its
// arguments and works on the tags_ reference, so Add and Delete change the owner's collection and
// not a copy. Name and Value go through position to turn an index into a place in entries().
std::size_t position(const presentation::Tags& tags, const Variant& index) {
  return itemIndex(u"Tags", index, tags.count(), [&](std::size_t i) { return tags.entries()[i].first; });
}
}  // namespace

const automation::DispatchTable<TagsObject>& TagsObject::dispatchTable() {
  static const automation::DispatchTable<TagsObject> table = [] {
    automation::DispatchTable<TagsObject> t;
    t.method(u"Item", 0, [](TagsObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"Tags.Item");
      // The key is turned into text: Item(1) looks for a tag named 1, not for the first tag.
      return self.tags_.value(automation::cStr(args[0]));
    });
    t.getter(u"Count", 1, [](TagsObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Tags.Count");
      return static_cast<std::int32_t>(self.tags_.count());
    });
    t.method(u"Add", 2, [](TagsObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"Tags.Add");
      self.tags_.add(automation::cStr(args[0]), automation::cStr(args[1]));
      return {};
    });
    t.method(u"Delete", 3, [](TagsObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"Tags.Delete");
      self.tags_.remove(automation::cStr(args[0]));
      return {};
    });
    t.method(u"Name", 4, [](TagsObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"Tags.Name");
      // cLng comes first, so itemIndex gets a number here and not a name to look up.
      return self.tags_.entries()[position(self.tags_, automation::cLng(args[0]))].first;
    });
    t.method(u"Value", 5, [](TagsObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"Tags.Value");
      return self.tags_.entries()[position(self.tags_, automation::cLng(args[0]))].second;
    });
    return t;
  }();
  return table;
}

}  // namespace zeltapj::peers::powerpoint
