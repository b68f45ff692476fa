# Writes memory.tmx with translate-toolkit: po2tmx makes one TMX per language from the PO
# files beside this script (en-US source, fr-FR and de-DE translations), and translate-toolkit's
# TMX store joins their units into one multilingual memory.
import os
import subprocess
import sys
import tempfile

from translate.storage import tmx

here = os.path.dirname(os.path.abspath(__file__))
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "memory.tmx")
joined = tmx.tmxfile(sourcelanguage="en-US")
with tempfile.TemporaryDirectory() as work:
    for language in ("fr-FR", "de-DE"):
        part = os.path.join(work, language + ".tmx")
        subprocess.run(["po2tmx", "--progress=none", "--source-language=en-US", "-l", language,
                        "-i", os.path.join(here, language + ".po"), "-o", part], check=True)
        with open(part, "rb") as f:
            for unit in tmx.tmxfile.parsestring(f.read()).units:
                joined.addtranslation(unit.source, "en-US", unit.target, language)
with open(out, "wb") as f:
    joined.serialize(f)
print("wrote " + out)
