// TagsObject: a Tags collection on the automation surface — Add, Delete, Item (a value by
// name), Count, Name and Value by 1-based position.
#pragma once

#include "automation/DispatchTable.h"
#include "powerpoint/ObjectContext.h"
#include "powerpoint/presentation/Tags.h"

namespace zeltapj::peers::powerpoint {

class TagsObject final : public automation::Dispatchable<TagsObject> {
 public:
  // `owner` keeps the tags alive as long as this object is.
  TagsObject(ObjectContext context, std::shared_ptr<void> owner, presentation::Tags& tags)
      : context_(std::move(context)), owner_(std::move(owner)), tags_(tags) {}

  [[nodiscard]] static const automation::DispatchTable<TagsObject>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"Tags"; }

 private:
  ObjectContext context_;
  std::shared_ptr<void> owner_;
  presentation::Tags& tags_;
};

}  // namespace zeltapj::peers::powerpoint
