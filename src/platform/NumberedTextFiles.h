// NumberedTextFiles: VB's file-number bookkeeping for TextFiles, over sinks a platform opens.
#pragma once

#include "platform/TextFiles.h"

#include <map>
#include <memory>
#include <string_view>

namespace zeltapj::platform {

// One open output file. Its destructor closes it and never throws.
class TextSink {
 public:
  virtual ~TextSink() = default;
  // Writes all of bytes before returning; raises automation::Error when it cannot.
  virtual void write(std::string_view bytes) = 0;
};

// Numbers, their checks and the CR LF line format live here once; a platform supplies only
// how a file is created. Every file still open is closed on destruction.
class NumberedTextFiles : public TextFiles {
 public:
  [[nodiscard]] int freeFile() const override;
  void openForOutput(int number, automation::BStrView path) final;
  void openForAppend(int number, automation::BStrView path) final;
  void print(int number, automation::BStrView text) final;
  void close(int number) final;

  [[nodiscard]] bool isOpen(int number) const { return open_.count(number) != 0; }

 protected:
  // Creates or empties the file at path, or with `append` creates it or opens it for writing
  // at its end; raises automation::Error when it cannot.
  [[nodiscard]] virtual std::unique_ptr<TextSink> createSink(automation::BStrView path, bool append) = 0;

 private:
  void open(int number, automation::BStrView path, bool append);

  std::map<int, std::unique_ptr<TextSink>> open_;
};

}  // namespace zeltapj::platform
