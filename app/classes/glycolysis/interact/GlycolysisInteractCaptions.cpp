#include "classes/glycolysis/interact/GlycolysisInteractCaptions.h"

namespace mirelune::glycolysis::exercise {

// One instruction per step: what to do, to which molecule or enzyme, and why. The auto
// steps pass on before their text is drawn, and the steps that hide the caption panel show
// none, so those entries are empty. The finish step has none.
const std::vector<std::string>& glycolysisInteractCaptions() {
  static const std::vector<std::string> captions = {
      // 1: glucose outside the cell, above the membrane.
      "Drag the glucose into the transport protein (GLUT): glucose cannot cross the lipid "
      "bilayer of the membrane by itself.",
      // 2: glucose at the carrier's outer mouth.
      "Tap the transport protein: it changes shape and carries the glucose across the "
      "membrane, without using ATP.",
      // 3: the carrier has turned; glucose at its inner mouth.
      "Drag the glucose down out of the transport protein into the cell, where glycolysis "
      "takes place in the cytoplasm.",
      // 4: hexokinase, glucose and ATP.
      "Drag the glucose into hexokinase (HK), the enzyme of step 1, which adds a phosphate "
      "group to it.",
      // 5: glucose in hexokinase.
      "Drag the ATP into hexokinase: it gives the phosphate group that hexokinase adds to "
      "glucose.",
      // 6: ATP in hexokinase.
      "Tap the ATP: hexokinase breaks the bond to its last phosphate group, to pass that "
      "group on to glucose.",
      // 7: the phosphate is free; glucose's OH group is highlighted.
      "Drag the phosphate onto the highlighted OH group of glucose: it takes the place of "
      "the hydrogen atom there.",
      // 8: G6P in hexokinase.
      "Drag the glucose-6-phosphate (G6P) out of hexokinase: its charged phosphate group "
      "traps it inside the cell.",
      // 9: ADP left in hexokinase.
      "Drag the ADP out of hexokinase: the cell has invested the first of the 2 ATP that "
      "glycolysis spends.",
      // 10: phosphoglucose isomerase.
      "Drag the G6P into phosphoglucose isomerase (PGI), the enzyme of step 2, which "
      "rearranges its atoms.",
      // 11: G6P in PGI.
      "Tap PGI to turn glucose-6-phosphate into its isomer, fructose-6-phosphate (F6P): the "
      "same atoms in a new ring.",
      // 12: F6P in PGI.
      "Drag the fructose-6-phosphate (F6P) out of PGI: it is ready to take a second "
      "phosphate group.",
      // 13: phosphofructokinase.
      "Drag the F6P into phosphofructokinase (PFK): step 3 is the committed step of "
      "glycolysis and its most regulated one.",
      // 14: F6P in PFK; a second ATP.
      "Drag the ATP into PFK: it gives the second phosphate group, the second ATP that "
      "glycolysis invests.",
      // 15: ATP in PFK.
      "Tap the ATP: PFK breaks the bond to its last phosphate group, to pass that group "
      "on to F6P.",
      // 16: the phosphate is free; F6P's oxygen is highlighted.
      "Drag the phosphate onto the highlighted oxygen of F6P, on carbon 1, to give the sugar "
      "its second phosphate group.",
      // 17: fructose-1,6-bisphosphate and ADP in PFK.
      "Drag the ADP out of PFK. The sugar now has a phosphate at each end: it is "
      "fructose-1,6-bisphosphate (F1,6BP).",
      // 18: F1,6BP in PFK.
      "Drag the F1,6BP out of PFK. The cell has now invested 2 ATP to make this sugar ready "
      "to split.",
      // 19: aldolase.
      "Drag the F1,6BP into aldolase, the enzyme of step 4, which splits it into two sugars "
      "of three carbons each.",
      // 20: F1,6BP in aldolase.
      "Tap aldolase to split the six-carbon sugar between its third and fourth carbons.",
      // 21: DHAP and G3P in aldolase.
      "Drag the dihydroxyacetone phosphate (DHAP) out of aldolase: it must become "
      "glyceraldehyde-3-phosphate (G3P) before going on.",
      // 22: G3P left in aldolase.
      "Drag the G3P out of aldolase: unlike DHAP, it can go straight on to step 6.",
      // 23: triose phosphate isomerase; the first G3P waits.
      "Drag the DHAP into triose phosphate isomerase (TPI), the enzyme of step 5, which "
      "turns DHAP into G3P.",
      // 24: DHAP in TPI.
      "Tap TPI to rearrange DHAP into G3P, so that one glucose gives two G3P.",
      // 25: the new G3P in TPI.
      "Tap the new G3P to release it from TPI. From here on, each reaction happens twice for "
      "every glucose.",
      // 26: G3P, NAD+ and the dehydrogenase.
      "Drag the G3P and the NAD\u207a into glyceraldehyde-3-phosphate dehydrogenase, "
      "which takes hydrogen from G3P.",
      // 27: G3P and NAD+ in the enzyme.
      "Tap the G3P so that the enzyme can pull off one of its hydrogen atoms: removing "
      "hydrogen oxidises G3P.",
      // 28: the hydrogen atom has come loose.
      "Drag the loose hydrogen atom onto the NAD\u207a, the electron carrier that accepts "
      "it.",
      // 29: close-up of a hydrogen atom.
      "Tap the enlarged hydrogen atom to split it into a proton (H\u207a) and an "
      "electron: NAD\u207a takes two electrons and one proton to become NADH.",
      // 30: NADH and H+ in the enzyme.
      "Drag the NADH and the H\u207a out of the enzyme: NADH carries its electrons on to "
      "the electron transport chain.",
      // 31: a free inorganic phosphate.
      "Drag the inorganic phosphate (Pi) onto the G3P: energy from the oxidation attaches "
      "it, with no ATP used.",
      // 32: 1,3-BPG in the enzyme.
      "Drag the 1,3-bisphosphoglycerate (1,3-BPG) out of the enzyme: it carries a phosphate "
      "group rich in energy.",
      // 33: the first 1,3-BPG waits; the second G3P and NAD+.
      "Now the second G3P: drag it and a new NAD\u207a into the enzyme, as you did for the "
      "first one.",
      // 34: the second G3P reacts by itself, then phosphoglycerate kinase.
      "Watch the second G3P react. Then drag the 1,3-BPG and the ADP into phosphoglycerate "
      "kinase (PGK), which makes ATP.",
      // 35: passes on at once.
      "",
      // 36: 1,3-BPG and ADP in PGK.
      "Tap PGK to make it move a phosphate group from 1,3-BPG onto the ADP.",
      // 37: passes on at once.
      "",
      // 38: ATP and 3PG in PGK.
      "Tap PGK to release the ATP and 3-phosphoglycerate (3PG). This ATP is made by "
      "substrate-level phosphorylation.",
      // 39: passes on at once.
      "",
      // 40: the first 3PG waits; the second 1,3-BPG and ADP.
      "Now the second 1,3-BPG: drag it and a new ADP into PGK, as you did for the first "
      "one.",
      // 41: the second 1,3-BPG reacts by itself, then phosphoglycerate mutase.
      "Watch the second 1,3-BPG react. Then drag the 3PG into phosphoglycerate mutase, "
      "which moves its phosphate group.",
      // 42: 3PG in the mutase.
      "Tap the mutase to move the phosphate group of 3PG from carbon 3 to carbon 2.",
      // 43: 2PG in the mutase.
      "Drag the 2-phosphoglycerate (2PG) out of the mutase: it is now ready to lose a water "
      "molecule.",
      // 44: the first 2PG waits; the second 3PG.
      "Now the second 3PG: drag it into the mutase, as you did for the first one.",
      // 45: the second 3PG reacts by itself, then enolase.
      "Watch the second 3PG become 2PG. Then drag the larger 2PG into enolase (ENO), which "
      "removes water from it.",
      // 46: 2PG in enolase.
      "Tap the 2PG to make enolase remove a water molecule (H\u2082O) from it.",
      // 47: PEP in enolase; the water leaves.
      "Drag the phosphoenolpyruvate (PEP) out of enolase: losing water has given its "
      "phosphate group a very high energy.",
      // 48: the first PEP waits; the second 2PG.
      "Now the second 2PG: drag it into enolase, as you did for the first one.",
      // 49: the second 2PG reacts by itself, then pyruvate kinase.
      "Watch the second 2PG lose its water. Then drag the larger PEP into pyruvate kinase "
      "(PK), the enzyme of the last step.",
      // 50: PEP in pyruvate kinase; ADP waits.
      "Drag the ADP into pyruvate kinase, beside the PEP: it will take the phosphate group "
      "of PEP.",
      // 51: PEP and ADP in PK.
      "Tap the PEP to make pyruvate kinase take its phosphate group.",
      // 52: the phosphate is free.
      "Drag the phosphate group onto the ADP to make ATP, by substrate-level "
      "phosphorylation once more.",
      // 53: pyruvate and ATP in PK.
      "Drag the pyruvate out of pyruvate kinase: it is the end product of glycolysis.",
      // 54: ATP left in PK.
      "Drag the ATP out of pyruvate kinase: steps 7 and 10 together make 4 ATP in all for "
      "each glucose.",
      // 55: the second PEP and a new ADP.
      "Now the second PEP: drag it and a new ADP into pyruvate kinase, as you did for the "
      "first one.",
      // 56: the second PEP reacts by itself; the equation.
      "The second PEP gives a second pyruvate and ATP, and glycolysis is complete: the "
      "equation sums it up. Press the arrow.",
      // 57: the caption panel hides over the equation.
      "",
      // 58: the product table.
      "Per glucose: a net 2 ATP for the cell, 2 NADH for the electron transport chain and 2 "
      "pyruvate for the mitochondria. Press the arrow.",
      // 59: the end button.
      "",
  };
  return captions;
}

}  // namespace mirelune::glycolysis::exercise
