// Writes deck.pptx with pptxgenjs: a title and a sentence with a bold word and the slide
// number on slide 1, a table on slide 2, a bar chart on slide 3, speaker notes on 1 and 2.
const PptxGenJS = require("pptxgenjs");

const pptx = new PptxGenJS();
pptx.layout = "LAYOUT_16x9";

const first = pptx.addSlide();
first.slideNumber = { x: 9.0, y: 5.1, fontSize: 10 };
first.addText("Quarterly review", { x: 0.5, y: 0.4, w: 9, h: 1, fontSize: 36, lang: "en-US" });
first.addText(
  [
    { text: "Sales grew in every region. ", options: {} },
    { text: "Costs", options: { bold: true } },
    { text: " fell by a third.", options: {} },
  ],
  { x: 0.5, y: 1.8, w: 9, h: 1.2, fontSize: 24, lang: "en-US" }
);
first.addNotes("Thank the team first.");

const second = pptx.addSlide();
second.addText("Results by region", { x: 0.5, y: 0.4, w: 9, h: 1, fontSize: 32, lang: "en-US" });
second.addTable(
  [
    [{ text: "Region" }, { text: "Trend" }],
    [{ text: "North" }, { text: "Rising fast" }],
    [{ text: "South" }, { text: "Steady" }],
  ],
  { x: 0.5, y: 1.6, w: 6, fontSize: 18, lang: "en-US" }
);
second.addNotes("Point at the north first.");

const third = pptx.addSlide();
third.addChart(
  pptx.ChartType.bar,
  [{ name: "Sales", labels: ["Spring", "Summer"], values: [12, 19] }],
  { x: 0.5, y: 0.5, w: 8, h: 4.5, showTitle: true, title: "Sales per quarter", showValAxisTitle: true,
    valAxisTitle: "Units sold", showCatAxisTitle: true, catAxisTitle: "Season" }
);

pptx.writeFile({ fileName: process.argv[2] || "deck.pptx" }).then((name) => console.log("wrote " + name));
