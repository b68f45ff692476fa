// zeltapj-typelib-idl: writes the IDL of the ZeltaPj type library to the file it is given,
// for widl to compile into the .tlb the Windows DLL embeds.
#include <cstdio>
#include <fstream>

#include "typelib/IdlWriter.h"
#include "typelib/ZeltaPjLibrary.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.idl\n", argv[0]);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << zeltapj::typelib::writeIdl(zeltapj::typelib::zeltaPj());
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
