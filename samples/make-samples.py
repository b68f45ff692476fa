#!/usr/bin/env python3
"""Writes the sample deck talk.pptx and the sample memory talk.tmx that README's first command
translates: three slides with notes, a bold run, and a memory that knows some of the sentences
exactly, one nearly, and the rest not at all. Run it from anywhere; the files land beside it.
The zip entries carry a fixed date, so that the same script writes the same bytes."""

import os
import zipfile
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
DATE = (2026, 1, 1, 0, 0, 0)

NS = ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
      'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"')
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
PML = "application/vnd.openxmlformats-officedocument.presentationml."
DECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'

# Each slide: its shapes, each a list of paragraphs, each a list of runs (text, bold); then
# the notes' paragraphs.
SLIDES = [
    ([[[("Welcome to the printer guide.", False)]],
      [[("Load the paper. ", False), ("Close the tray.", True)]]],
     ["Greet the audience."]),
    ([[[("Paper jam in tray 2", False)]],
      [[("Open the front cover. Remove the jammed paper.", False)]]],
     []),
    ([[[("Thank you for listening.", False)]]],
     ["Ask for questions."]),
]

# Source and translation (French) of each unit the memory holds.
MEMORY = [
    ("Welcome to the printer guide.", "Bienvenue dans le guide de l'imprimante."),
    ("Load the paper.", "Chargez le papier."),
    ("Close the tray.", "Fermez le bac."),
    ("Paper jam in tray 4", "Bourrage papier dans le bac 4"),
    ("Thank you for listening.", "Merci de votre attention."),
]

GLOSSARY = [("printer", "imprimante"), ("tray", "bac"), ("paper", "papier")]


def rels(targets):
    out = DECL + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    for n, (kind, target) in enumerate(targets, 1):
        out += f'<Relationship Id="rId{n}" Type="{REL}{kind}" Target="{target}"/>'
    return out + "</Relationships>"


def run(text, bold):
    b = ' b="1"' if bold else ""
    return f'<a:r><a:rPr lang="en-US" sz="2400"{b}/><a:t>{escape(text)}</a:t></a:r>'


def shape(shape_id, paragraphs):
    body = "".join("<a:p>" + "".join(run(t, b) for t, b in p) + "</a:p>" for p in paragraphs)
    return (f'<p:sp><p:nvSpPr><p:cNvPr id="{shape_id}" name="Text {shape_id}"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr>'
            '<p:spPr><a:xfrm><a:off x="457200" y="' + str(shape_id * 1000000) + '"/>'
            '<a:ext cx="8229600" cy="900000"/></a:xfrm></p:spPr>'
            f'<p:txBody><a:bodyPr/><a:lstStyle/>{body}</p:txBody></p:sp>')


def part(root, shapes, after=""):
    return (DECL + f'<p:{root} {NS}><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/>'
            '<p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>' + shapes + f'</p:spTree></p:cSld>{after}</p:{root}>')


def deck():
    entries = {}
    types = (DECL + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>')
    overrides = [("ppt/presentation.xml", "presentation.main"), ("ppt/slideMasters/slideMaster1.xml", "slideMaster"),
                 ("ppt/slideLayouts/slideLayout1.xml", "slideLayout")]
    pres_rels = [("slideMaster", "slideMasters/slideMaster1.xml")]
    slide_ids = ""
    for i, (shapes, notes) in enumerate(SLIDES, 1):
        overrides.append((f"ppt/slides/slide{i}.xml", "slide"))
        pres_rels.append(("slide", f"slides/slide{i}.xml"))
        slide_ids += f'<p:sldId id="{255 + i}" r:id="rId{i + 1}"/>'
        xml = "".join(shape(n + 2, paragraphs) for n, paragraphs in enumerate(shapes))
        entries[f"ppt/slides/slide{i}.xml"] = part("sld", xml, '<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>')
        slide_rels = [("slideLayout", "../slideLayouts/slideLayout1.xml")]
        if notes:
            overrides.append((f"ppt/notesSlides/notesSlide{i}.xml", "notesSlide"))
            slide_rels.append(("notesSlide", f"../notesSlides/notesSlide{i}.xml"))
            entries[f"ppt/notesSlides/notesSlide{i}.xml"] = part("notes", shape(2, [[(t, False)] for t in notes]))
            entries[f"ppt/notesSlides/_rels/notesSlide{i}.xml.rels"] = rels([("slide", f"../slides/slide{i}.xml")])
        entries[f"ppt/slides/_rels/slide{i}.xml.rels"] = rels(slide_rels)
    for name, kind in overrides:
        types += f'<Override PartName="/{name}" ContentType="{PML}{kind}+xml"/>'
    entries["[Content_Types].xml"] = types + "</Types>"
    entries["_rels/.rels"] = rels([("officeDocument", "ppt/presentation.xml")])
    entries["ppt/presentation.xml"] = (
        DECL + f'<p:presentation {NS}><p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/>'
        f'</p:sldMasterIdLst><p:sldIdLst>{slide_ids}</p:sldIdLst><p:sldSz cx="9144000" cy="6858000"/>'
        '<p:notesSz cx="6858000" cy="9144000"/></p:presentation>')
    entries["ppt/_rels/presentation.xml.rels"] = rels(pres_rels)
    entries["ppt/slideMasters/slideMaster1.xml"] = part(
        "sldMaster", "", '<p:sldLayoutIdLst><p:sldLayoutId id="2147483649" r:id="rId1"/></p:sldLayoutIdLst>')
    entries["ppt/slideMasters/_rels/slideMaster1.xml.rels"] = rels([("slideLayout", "../slideLayouts/slideLayout1.xml")])
    entries["ppt/slideLayouts/slideLayout1.xml"] = part("sldLayout", "")
    entries["ppt/slideLayouts/_rels/slideLayout1.xml.rels"] = rels([("slideMaster", "../slideMasters/slideMaster1.xml")])

    with zipfile.ZipFile(os.path.join(HERE, "talk.pptx"), "w", zipfile.ZIP_DEFLATED) as z:
        for name in ["[Content_Types].xml"] + sorted(n for n in entries if n != "[Content_Types].xml"):
            info = zipfile.ZipInfo(name, DATE)
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, entries[name])


def memory():
    units = "".join(
        f'    <tu creationdate="20260101T000000Z" creationid="sample">\n'
        f'      <tuv xml:lang="en-US"><seg>{escape(s)}</seg></tuv>\n'
        f'      <tuv xml:lang="fr-FR"><seg>{escape(t)}</seg></tuv>\n'
        f'    </tu>\n' for s, t in MEMORY)
    with open(os.path.join(HERE, "talk.tmx"), "w", encoding="utf-8", newline="\n") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<tmx version="1.4">\n'
                '  <header creationtool="make-samples.py" creationtoolversion="1" segtype="sentence"\n'
                '          o-tmf="Lexaro" adminlang="en-US" srclang="en-US" datatype="rtf"/>\n'
                f'  <body>\n{units}  </body>\n</tmx>\n')
    with open(os.path.join(HERE, "glossary.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("en-US\tfr-FR\n" + "".join(f"{s}\t{t}\n" for s, t in GLOSSARY))


if __name__ == "__main__":
    deck()
    memory()
