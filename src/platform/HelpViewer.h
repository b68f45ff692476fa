// HelpViewer: opening the component's help file, as a window's F1 key does.
#pragma once

#include <cstdint>

#include "automation/BStr.h"

namespace zeltapj::platform {

class HelpViewer {
 public:
  virtual ~HelpViewer() = default;

  // Opens helpFile at its contents when context is 0, else at the topic with that context
  // number. A help file that cannot be opened raises automation::Error.
  virtual void show(automation::BStrView helpFile, std::int32_t context) = 0;
};

}  // namespace zeltapj::platform
