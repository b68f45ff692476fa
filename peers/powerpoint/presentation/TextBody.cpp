// A text body's edits.
#include "powerpoint/presentation/TextBody.h"

namespace zeltapj::peers::powerpoint::presentation {

TextBody::TextBody(RevisionPtr revision, std::vector<Paragraph> paragraphs, std::string sourceXml)
    : revision_(std::move(revision)),
      paragraphs_(std::move(paragraphs)),
      fileParagraphs_(paragraphs_),
      sourceXml_(std::move(sourceXml)) {}

void TextBody::setParagraphs(std::vector<Paragraph> paragraphs) {
  // A text frame always holds at least one (perhaps empty) paragraph.
  if (paragraphs.empty()) paragraphs.emplace_back();
  paragraphs_ = std::move(paragraphs);
  if (revision_) revision_->bump();
}

void TextBody::markWritten(std::string sourceXml) {
  fileParagraphs_ = paragraphs_;
  sourceXml_ = std::move(sourceXml);
}

}  // namespace zeltapj::peers::powerpoint::presentation
