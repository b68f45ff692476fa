// RtfTestSupport: code pages, fixtures and document building for the RTF tests.
#pragma once

#include "automation/BStr.h"
#include "platform/posix/IconvCodePages.h"
#include "richtext/Document.h"
#include "richtext/RoundTripProperty.h"  // from fuzz/

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace zeltapj::richtext::rtf::testing {

inline const platform::CodePages& codePages() {
  static const platform::posix::IconvCodePages pages;
  return pages;
}

// A fixture file's bytes, each byte one character: RTF is 8-bit text, and the reader takes
// characters 0x80 to 0xFF as bytes of the current code page.
inline automation::BStr fixture(const std::string& name) {
  std::ifstream in(std::string(ZELTAPJ_TEST_DATA_DIR) + "/rtf/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing fixture " << name;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  automation::BStr text;
  for (const char c : bytes.str()) text.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  return text;
}

// The concatenated text of a document's items, end mark excluded.
inline automation::BStr textOf(const Document& doc) { return doc.text(0, doc.length()); }

inline Format formatOf(const Document& doc, std::size_t item) { return doc.formats().at(doc.item(item).formatIndex); }

// The item at which `text` first begins in the document's text.
inline std::size_t itemAt(const Document& doc, automation::BStrView text) {
  const automation::BStr all = textOf(doc);
  std::size_t units = 0;
  for (std::size_t i = 0; i < doc.length(); ++i) {
    if (all.compare(units, text.size(), text) == 0) return i;
    units += doc.item(i).text.size();
  }
  ADD_FAILURE() << "no item begins " << automation::toUtf8(text);
  return 0;
}

}  // namespace zeltapj::richtext::rtf::testing
