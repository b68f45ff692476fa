// InProcessHelpViewer: the help requests of the Linux build, kept for whoever drives it.
#pragma once

#include "platform/HelpViewer.h"

#include <vector>

namespace zeltapj::platform {

// The headless platform has no help viewer; each request is kept in order so that a
// scripted user, a stand-in or a test sees which file and topic the component asked for.
// Tests use it as their fake as well.
class InProcessHelpViewer final : public HelpViewer {
 public:
  struct Request {
    automation::BStr helpFile;
    std::int32_t context = 0;
    bool operator==(const Request&) const = default;
  };

  void show(automation::BStrView helpFile, std::int32_t context) override {
    requests_.push_back(Request{automation::BStr(helpFile), context});
  }

  [[nodiscard]] const std::vector<Request>& requests() const { return requests_; }

 private:
  std::vector<Request> requests_;
};

}  // namespace zeltapj::platform
