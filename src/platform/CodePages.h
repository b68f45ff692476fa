// CodePages: conversion between Windows code pages and UTF-16, for RTF's 8-bit text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "automation/BStr.h"

namespace zeltapj::platform {

class CodePages {
 public:
  virtual ~CodePages() = default;

  // Decodes bytes in a Windows code page (1252, 932 Shift-JIS, 936 GBK, 949 Hangul, 950 Big5,
  // 1250..1258, 874, 437, ...). Bytes that do not decode become U+FFFD each, so no text is
  // lost silently and a truncated double-byte character never swallows what follows.
  [[nodiscard]] virtual automation::BStr decode(std::uint32_t codePage, std::string_view bytes) const = 0;

  // Encodes text in a code page; characters the page cannot hold are reported as false so the
  // caller can write them another way (RTF's \u).
  [[nodiscard]] virtual bool tryEncode(std::uint32_t codePage, automation::BStrView text,
                                       std::string& bytes) const = 0;

  // Whether the code page is known to this converter.
  [[nodiscard]] virtual bool supports(std::uint32_t codePage) const = 0;

  // The system's ANSI code page: the one VB's own string conversions go through (8-bit text
  // for the clipboard, for example), 1252 on a Western system, 932 on a Japanese one.
  [[nodiscard]] virtual std::uint32_t ansiCodePage() const = 0;
};

// The Windows code page of an RTF/GDI character set number (\fcharset): 0 -> 1252,
// 128 -> 932, 129 -> 949, 130 -> 1361, 134 -> 936, 136 -> 950, 161 -> 1253, 162 -> 1254, 177 -> 1255,
// 178 -> 1256, 186 -> 1257, 204 -> 1251, 222 -> 874, 238 -> 1250, 163 -> 1258; 0 for the
// symbol set (2) and unknown values, meaning "no code page: take bytes as Latin-1".
[[nodiscard]] std::uint32_t codePageOfCharset(int charset);

}  // namespace zeltapj::platform
