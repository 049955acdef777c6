#include "classes/glycolysis/learning/GlycolysisLearnCaptions.h"

namespace mirelune::glycolysis {

// One caption per step. The equation and the product table carry a single sentence set low
// by four leading line breaks, so that it clears the picture's text; the steps that hide the
// caption panel have an empty caption. The finish step has none.
const std::vector<std::string>& glycolysisLearnCaptions() {
  static const std::vector<std::string> captions = {
      // 1: the cell and the glucose outside it. Three lines: the caption's home is set by
      // this one, and the longer texts below must still fit above the screen's edge.
      "Glycolysis, the first stage of cellular respiration, breaks glucose down in the "
      "cytoplasm of the cell. Glucose, a sugar with six carbon atoms, waits outside the "
      "cell.",
      // 2: one glucose enters the cell.
      "A glucose molecule enters the cell. Inside, ten enzymes break it down, one reaction "
      "after another, into two molecules of pyruvate.",
      // 3: the membrane, the carrier and the two sides.
      "Zooming in on the cell membrane: glucose cannot cross the lipid bilayer by itself. It "
      "passes through a carrier protein, the glucose transporter (GLUT).",
      // 4: the carrier changes shape in three stages.
      "Glucose binds to the carrier on the outside; the carrier changes shape and releases "
      "it inside. This is facilitated diffusion: it uses no ATP.",
      // 5: glucose and ATP enter hexokinase.
      "Inside the cell, glucose and a molecule of ATP bind to hexokinase (HK), the enzyme of "
      "step 1. Each of the ten steps of glycolysis has its own enzyme.",
      // 6: the phosphate moves from ATP onto glucose.
      "Hexokinase moves a phosphate group from ATP onto glucose, making glucose-6-phosphate "
      "(G6P). Its negative charge keeps G6P from leaving the cell.",
      // 7: ADP leaves, G6P moves aside, hexokinase fades.
      "Having lost a phosphate, ATP has become ADP, which leaves. This is the first of the "
      "2 ATP that the cell invests at the start of glycolysis.",
      // 8: G6P enters phosphoglucose isomerase.
      "Step 2: G6P binds to phosphoglucose isomerase (PGI). An isomerase rearranges the "
      "atoms of a molecule without adding or removing any.",
      // 9: G6P becomes F6P.
      "PGI turns G6P into fructose-6-phosphate (F6P): the ring opens, its C=O group "
      "moves from carbon 1 to carbon 2, and it closes as the five-membered fructose "
      "ring.",
      // 10: F6P moves aside, PGI fades.
      "F6P leaves the enzyme. In its new shape, carbon 1 sits outside the ring with a free "
      "OH group, ready for a second phosphate in step 3.",
      // 11: F6P and a second ATP enter phosphofructokinase.
      "Step 3: F6P and a second ATP bind to phosphofructokinase (PFK). This committed "
      "step is the one the cell regulates most: after it, the sugar can only go on to "
      "pyruvate.",
      // 12: the phosphate moves onto F6P.
      "PFK moves a phosphate group from ATP onto F6P, making fructose-1,6-bisphosphate "
      "(F1,6BP): a sugar with a phosphate group at each end.",
      // 13: ADP leaves, PFK fades.
      "The second ATP has become ADP and leaves. The cell has now spent 2 ATP: this first "
      "half of glycolysis is the energy investment phase.",
      // 14: F1,6BP enters aldolase.
      "Step 4: fructose-1,6-bisphosphate binds to aldolase (ALD), an enzyme that splits it "
      "between its third and fourth carbons.",
      // 15: the sugar splits into DHAP and G3P.
      "Aldolase splits the six-carbon sugar into two three-carbon molecules, each with one "
      "phosphate: dihydroxyacetone phosphate (DHAP) and glyceraldehyde-3-phosphate (G3P).",
      // 16: DHAP moves left, G3P waits at the upper right, both labelled.
      "Only G3P can go on to the next steps. The G3P waits at the upper right, while DHAP "
      "must first be rearranged into G3P.",
      // 17: DHAP enters triose phosphate isomerase.
      "Step 5: DHAP binds to triose phosphate isomerase (TPI). Like PGI, TPI is an "
      "isomerase: it rearranges the atoms within one molecule.",
      // 18: DHAP becomes a second G3P.
      "TPI turns DHAP into G3P. One glucose has now given two G3P, so each of the five steps "
      "that follow happens twice for every glucose.",
      // 19: both G3P move to the left.
      "The energy payoff phase begins. From here on, each reaction is shown for one G3P "
      "first; then the other, waiting above it, goes through it too.",
      // 20: G3P and NAD+ enter the dehydrogenase.
      "Step 6: G3P and NAD\u207a, an electron carrier, bind to "
      "glyceraldehyde-3-phosphate dehydrogenase. A dehydrogenase takes hydrogen away from a "
      "molecule.",
      // 21: a hydrogen atom moves from G3P to NAD+.
      "The enzyme takes hydrogen from G3P and hands it to NAD\u207a. Each hydrogen atom "
      "carries an electron, so G3P loses electrons.",
      // 22: the Reduced and Oxidized labels.
      "Losing electrons is called oxidation, and gaining them reduction. Here G3P is "
      "oxidised, and NAD\u207a, which gains the electrons, is reduced.",
      // 23: close-up: the hydrogen splits, its electron joins NAD+, which becomes NADH.
      "Close up, a hydrogen atom is a proton (H\u207a) and an electron. From two hydrogens, "
      "NAD\u207a takes both electrons and one proton, becoming NADH; the other proton is set "
      "free as H\u207a.",
      // 24: a free phosphate joins the oxidised G3P.
      "Energy from the oxidation joins an inorganic phosphate (Pi) to the molecule, with no "
      "ATP used. It is now 1,3-bisphosphoglycerate (1,3-BPG).",
      // 25: 1,3-BPG and NADH move away.
      "1,3-BPG leaves the enzyme. NADH carries its electrons away; later, in the "
      "mitochondria, their energy is used to make more ATP.",
      // 26: the same reaction for the second G3P; two of each product.
      "The second G3P goes through the same reaction. So for each glucose, step 6 makes two "
      "1,3-BPG, two NADH and two H\u207a.",
      // 27: NADH, H+ and the enzyme fade.
      "NADH and H\u207a leave. Each 1,3-BPG now carries a phosphate group with a lot of "
      "energy, which the next enzyme can pass on to ADP.",
      // 28: 1,3-BPG and ADP enter phosphoglycerate kinase.
      "Step 7: 1,3-BPG and a molecule of ADP bind to phosphoglycerate kinase (PGK). A kinase "
      "is an enzyme that moves phosphate groups.",
      // 29: the phosphate moves onto ADP; 3PG is left.
      "PGK moves a phosphate group from 1,3-BPG onto ADP, making ATP. What remains is "
      "3-phosphoglycerate (3PG); the oxygen left on its carbon 1 carries a negative "
      "charge.",
      // 30: nothing moves.
      "Making ATP by moving a phosphate group straight from a substrate to ADP is called "
      "substrate-level phosphorylation. It needs no oxygen.",
      // 31: ATP and 3PG move away.
      "ATP and 3PG leave the enzyme. This is the first ATP that glycolysis makes; the second "
      "1,3-BPG will make another.",
      // 32: the same reaction for the second 1,3-BPG.
      "The second 1,3-BPG reacts in the same way, giving a second 3PG and a second ATP. The "
      "2 ATP spent in steps 1 and 3 are now paid back.",
      // 33: the two ATP and the enzyme fade.
      "The two ATP leave. So far glycolysis has spent 2 ATP and made 2, so the cell has "
      "gained none yet: the profit comes in step 10.",
      // 34: 3PG enters phosphoglycerate mutase and becomes 2PG.
      "Step 8: phosphoglycerate mutase moves the phosphate group of 3PG from carbon 3 to "
      "carbon 2, making 2-phosphoglycerate (2PG). A mutase moves a group within a molecule.",
      // 35: the same reaction for the second 3PG.
      "The second 3PG changes in the same way, so each glucose now gives two molecules of "
      "2PG.",
      // 36: 2PG enters enolase.
      "Step 9: 2PG binds to enolase (ENO). This enzyme takes a water molecule out of its "
      "substrate.",
      // 37: 2PG becomes PEP and water leaves.
      "Enolase removes water (H\u2082O) from 2PG, making phosphoenolpyruvate (PEP). The "
      "change gives the phosphate group of PEP a very high energy.",
      // 38: the same reaction for the second 2PG.
      "The second 2PG also loses a water molecule. So glycolysis releases two H\u2082O and "
      "forms two PEP for each glucose.",
      // 39: the two PEP move to the left.
      "Both PEP molecules are now ready for step 10, the last reaction of glycolysis.",
      // 40: PEP and ADP enter pyruvate kinase.
      "Step 10: PEP and ADP bind to pyruvate kinase (PK). Like PGK, it is a kinase: it moves "
      "a phosphate group onto ADP.",
      // 41: the phosphate moves onto ADP; PEP gains a hydrogen and becomes pyruvate.
      "PK moves the phosphate group from PEP onto ADP, making ATP. The rest of PEP takes "
      "up a proton (H\u207a) and becomes pyruvate, a molecule with three carbons.",
      // 42: pyruvate moves to the upper right.
      "Pyruvate is the end product of glycolysis. When oxygen is present, it enters the "
      "mitochondria; without oxygen, it is fermented in the cytoplasm.",
      // 43: the same reaction for the second PEP.
      "The second PEP gives a second pyruvate and ATP. Steps 7 and 10 make 4 ATP per "
      "glucose: after paying back the 2 spent, the net gain is 2 ATP.",
      // 44: the equation.
      "\n\n\n\nThis is the overall equation of glycolysis.",
      // 45: the caption panel hides.
      "",
      // 46: the product table.
      "\n\n\n\nThe table sums up what glycolysis makes from one glucose.",
      // 47: the end button.
      "",
  };
  return captions;
}

}  // namespace mirelune::glycolysis
