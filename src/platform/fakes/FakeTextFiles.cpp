// FakeTextFiles: in-memory files behind VB's file numbers.
#include "platform/fakes/FakeTextFiles.h"

#include "automation/Error.h"

namespace zeltapj::platform::fakes {

namespace {

// Each file is a string in a map, and a sink appends straight to that string, so contents shows
// printed text at once, before any close. createSink picks the string and applies an open failure,
// while a print failure is looked up at each write and so also reaches sinks already open.
class MemorySink final : public TextSink {
 public:
  MemorySink(std::string& file, const std::optional<std::int32_t>& failure) : file_(file), failure_(failure) {}
  void write(std::string_view bytes) override {
    if (failure_) throw automation::Error(*failure_);
    file_ += bytes;
  }

 private:
  // Stays valid while other files are added, since map entries do not move; the sink must not be
  // used once its FakeTextFiles is gone.
  std::string& file_;
  const std::optional<std::int32_t>& failure_;
};

}  // namespace

std::optional<std::string> FakeTextFiles::contents(automation::BStrView path) const {
  const auto found = files_.find(automation::BStr(path));
  if (found == files_.end()) return std::nullopt;
  return found->second;
}

void FakeTextFiles::failOpen(automation::BStrView path, std::int32_t errorNumber) {
  openFailures_[automation::BStr(path)] = errorNumber;
}

std::unique_ptr<TextSink> FakeTextFiles::createSink(automation::BStrView path, bool append) {
  const automation::BStr key(path);
  // Checked before files_[key] can create or clear anything, so a refused open leaves existing
  // content as it was.
  if (const auto failure = openFailures_.find(key); failure != openFailures_.end()) {
    throw automation::Error(failure->second);
  }
  std::string& file = files_[key];
  if (!append) file.clear();
  return std::make_unique<MemorySink>(file, printFailure_);
}

}  // namespace zeltapj::platform::fakes
