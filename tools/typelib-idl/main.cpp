// zeltapj-typelib-idl: writes the IDL of the ZeltaPj type library, for widl to compile into the
// .tlb the Windows DLL embeds, and the C++ vtable thunks of its dual interfaces.
#include <cstdio>
#include <fstream>
#include <string>

#include "typelib/IdlWriter.h"
#include "typelib/VtableWriter.h"
#include "typelib/ZeltaPjLibrary.h"

namespace {

bool writeFile(const char* path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.idl OUTPUT-vtables.cpp\n", argv[0]);
    return 2;
  }
  const auto& library = zeltapj::typelib::zeltaPj();
  for (const auto& [path, text] : {std::pair{argv[1], zeltapj::typelib::writeIdl(library)},
                                   std::pair{argv[2], zeltapj::typelib::writeVtables(library)}}) {
    if (!writeFile(path, text)) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path);
      return 1;
    }
  }
  return 0;
}
