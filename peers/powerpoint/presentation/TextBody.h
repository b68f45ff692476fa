// TextBody: the text frame of one shape — its paragraphs, what the file held around them, and
// whether they differ from the file (only bodies that differ are written back).
#pragma once

#include "powerpoint/presentation/Revision.h"
#include "powerpoint/presentation/TextModel.h"

#include <string>
#include <vector>

namespace zeltapj::peers::powerpoint::presentation {

class TextBody {
 public:
  TextBody() = default;
  TextBody(RevisionPtr revision, std::vector<Paragraph> paragraphs, std::string sourceXml);

  [[nodiscard]] const std::vector<Paragraph>& paragraphs() const { return paragraphs_; }
  void setParagraphs(std::vector<Paragraph> paragraphs);
  [[nodiscard]] automation::BStr text() const { return textOf(paragraphs_); }
  void setText(automation::BStrView text) { setParagraphs(paragraphsForText(text, paragraphs_)); }

  // The txBody element as the file had it (body and list-style properties, extensions).
  [[nodiscard]] const std::string& sourceXml() const { return sourceXml_; }
  [[nodiscard]] bool changedSinceFile() const { return paragraphs_ != fileParagraphs_; }
  void markWritten(std::string sourceXml);

 private:
  RevisionPtr revision_;
  std::vector<Paragraph> paragraphs_;
  std::vector<Paragraph> fileParagraphs_;
  std::string sourceXml_;
};

}  // namespace zeltapj::peers::powerpoint::presentation
