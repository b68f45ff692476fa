// CompoundFile: telling an OLE compound file (the container of encrypted Office documents and
// of the binary formats) from a zip package, and whether it holds an encrypted package.
#pragma once

#include <string_view>

namespace zeltapj::peers::powerpoint::pptx {

// Whether the bytes begin with the compound file signature D0 CF 11 E0 A1 B1 1A E1.
[[nodiscard]] bool isCompoundFile(std::string_view bytes);

// Whether a compound file's directory names a stream "EncryptionInfo", as an Office document
// protected by a password has beside its "EncryptedPackage". The directory is followed through
// the file's allocation table with every offset and chain bounded; a damaged file is none.
[[nodiscard]] bool holdsEncryptedPackage(std::string_view bytes);

}  // namespace zeltapj::peers::powerpoint::pptx
