#include "classes/krebs/learning/KrebsLearnCaptions.h"

namespace mirelune::krebs {

// One caption per step, telling the cycle reaction by reaction. Steps 39 and 41 show an
// empty caption while the panel is hidden; the finish step has none.
const std::vector<std::string>& krebsLearnCaptions() {
  static const std::vector<std::string> captions = {
      // 1: the cycle diagram, zoomed in on its top.
      "The Krebs cycle runs in the matrix of the mitochondrion. Each turn begins as the "
      "two-carbon acetyl group of acetyl-CoA enters the cycle.",
      // 2: zoom out, then in again on the second place of the ring.
      "The acetyl group joins oxaloacetate, a four-carbon molecule. This and seven more "
      "reactions, each run by its own enzyme, make oxaloacetate again.",
      // 3: citrate synthase; acetyl-CoA, oxaloacetate and water come in.
      "Reaction 1: acetyl-CoA, oxaloacetate and a water molecule enter citrate synthase, "
      "the first enzyme of the cycle.",
      // 4: the water takes the CoA off; the CoA slides away.
      "Citrate synthase uses the water to set coenzyme A (CoA) free. The CoA leaves, ready "
      "to carry another acetyl group.",
      // 5: acetyl and oxaloacetate become citrate.
      "The acetyl group joins the oxaloacetate: two carbons and four make citrate, with "
      "six. In the enzyme this joining comes first; the water then frees the CoA.",
      // 6: citrate leaves the enzyme.
      "Citrate leaves citrate synthase for the second enzyme. Citrate gives the cycle "
      "its other name, the citric acid cycle.",
      // 7: aconitase moves the OH group and the H atom.
      "Reaction 2: aconitase swaps an OH group and an H atom between two neighbouring "
      "carbons of citrate. The product, isocitrate, has the same atoms, rearranged.",
      // 8: isocitrate in isocitrate dehydrogenase.
      "Reaction 3: isocitrate enters isocitrate dehydrogenase. Here the cycle gives off its "
      "first carbon as CO\u2082 and makes its first NADH.",
      // 9: the carboxyl group leaves as CO2.
      "A carboxyl group leaves isocitrate as carbon dioxide (CO\u2082), so its six carbons "
      "become five. The CO\u2082 diffuses away and is breathed out.",
      // 10: NAD+ comes up from below.
      "NAD\u207a arrives. This electron carrier takes hydrogen from isocitrate, which is "
      "oxidised; in the enzyme this oxidation comes first and lets the CO\u2082 go.",
      // 11: the hydrogen goes onto NAD+; NADH and H+ leave.
      "NAD\u207a takes a hydrogen with two electrons and is reduced to NADH; a proton (H\u207a) "
      "is set free. NADH carries the electrons to the electron transport chain.",
      // 12: alpha-ketoglutarate leaves.
      "What is left is \u03b1-ketoglutarate, with five carbons. It leaves isocitrate "
      "dehydrogenase for the next enzyme.",
      // 13: alpha-ketoglutarate, NAD+ and CoA in alpha-ketoglutarate dehydrogenase.
      "Reaction 4: \u03b1-ketoglutarate enters \u03b1-ketoglutarate dehydrogenase, together "
      "with NAD\u207a and a new coenzyme A (CoA).",
      // 14: NAD+ becomes NADH; NADH and a proton leave.
      "Again NAD\u207a takes a hydrogen with two electrons and becomes NADH, the second NADH "
      "of this turn; the spare proton leaves as H\u207a.",
      // 15: the carboxyl group breaks off as CO2.
      "The carboxyl group at the end of \u03b1-ketoglutarate breaks away as CO\u2082, "
      "the second and last of this turn; in the enzyme this comes before the NADH is "
      "made.",
      // 16: the CO2 leaves.
      "The CO\u2082 leaves the enzyme. Of the five carbons of \u03b1-ketoglutarate, four "
      "remain.",
      // 17: CoA binds in the carboxyl's place: succinyl-CoA.
      "CoA binds where the carboxyl group was, forming succinyl-CoA, with four carbons. Its "
      "thioester bond to CoA holds energy that the next enzyme uses.",
      // 18: succinyl-CoA in succinyl-CoA synthetase.
      "Reaction 5: succinyl-CoA enters succinyl-CoA synthetase, which uses the energy of "
      "the thioester bond to make GTP.",
      // 19: a water molecule comes near and goes again.
      "A water molecule comes near, but water does not split succinyl-CoA here: the bond\u2019s "
      "energy would be lost as heat. The enzyme uses phosphate instead.",
      // 20: the phosphate takes the place of CoA; CoA leaves.
      "A phosphate (Pi) takes the place of CoA, which leaves. The energy of the thioester "
      "bond is kept in the new bond between succinyl and phosphate.",
      // 21: GDP comes in and takes the phosphate.
      "GDP arrives and takes the phosphate, becoming GTP. This is substrate-level "
      "phosphorylation, as in glycolysis: a phosphate is passed on directly, without the "
      "electron transport chain.",
      // 22: succinate is left.
      "With CoA and the phosphate gone, what remains is succinate, with four carbons.",
      // 23: ADP comes in and takes the phosphate from GTP.
      "GTP can pass its phosphate on to ADP, making ATP and GDP again (another enzyme, "
      "nucleoside diphosphate kinase, does this). So the GTP counts as one ATP.",
      // 24: nothing moves.
      "Some tissues use a form of the enzyme that makes ATP straight from ADP; the liver "
      "uses GDP, as shown here. Either way, each turn makes one GTP or ATP.",
      // 25: GDP, ATP and succinate leave.
      "GDP and the new ATP leave the enzyme, and succinate, with four carbons, moves on to "
      "the next reaction.",
      // 26: the membrane, succinate dehydrogenase and its FAD.
      "Reaction 6: succinate dehydrogenase sits in the inner mitochondrial membrane, with "
      "FAD bound to it. It is also complex II of the electron transport chain.",
      // 27: succinate binds the enzyme.
      "Succinate, from the matrix, binds to succinate dehydrogenase, which will take two "
      "hydrogen atoms from it.",
      // 28: two hydrogen atoms go to FAD, which becomes FADH2.
      "Two hydrogen atoms pass from succinate to FAD, which is reduced to FADH\u2082. The "
      "enzyme hands these electrons on to the electron transport chain.",
      // 29: FADH2 and fumarate leave; the membrane fades.
      "Losing two hydrogens leaves a double bond between two carbons: succinate has become "
      "fumarate, which leaves the membrane for the matrix.",
      // 30: fumarate and water in fumarase.
      "Reaction 7: fumarate and a water molecule enter fumarase, the enzyme that adds water "
      "across the double bond.",
      // 31: the water's atoms join fumarate; malate leaves.
      "The water splits: an OH group joins one carbon of the double bond and an H atom the "
      "other. The product, malate, still has four carbons.",
      // 32: malate in malate dehydrogenase.
      "Reaction 8, the last of the cycle: malate enters malate dehydrogenase, which "
      "oxidises it.",
      // 33: NAD+ comes up from below.
      "NAD\u207a arrives to take hydrogen from malate, for the third and last NADH of this "
      "turn.",
      // 34: NAD+ becomes NADH; oxaloacetate appears; NADH and a proton leave.
      "NAD\u207a takes a hydrogen with two electrons and becomes NADH, and an H\u207a is set "
      "free. Malate has become oxaloacetate, the molecule the cycle began with.",
      // 35: the enzyme fades; oxaloacetate stays.
      "Oxaloacetate stands free: it is used in the first reaction and made again in the "
      "last, so one turn neither uses up nor gains any.",
      // 36: back on the cycle diagram.
      "Back on the cycle diagram: the last reaction has made oxaloacetate again, so the "
      "cycle is back where it began, one turn later.",
      // 37: the ring moves back to the top of the cycle.
      "Oxaloacetate joins the next acetyl-CoA and the cycle turns again. One glucose gives "
      "two acetyl-CoA, so the cycle turns twice per glucose.",
      // 38: the equation.
      "The equation sums up one turn: two carbons enter as acetyl and two leave as "
      "CO\u2082, and energy is saved in 3 NADH, 1 FADH\u2082 and 1 GTP.",
      // 39: the panel is hidden.
      "",
      // 40: the product table.
      "Per glucose the cycle turns twice, making 6 NADH, 2 FADH\u2082 and 2 GTP (counted as "
      "ATP) and giving off 4 CO\u2082. NADH and FADH\u2082 feed the electron transport chain.",
      // 41: the end button.
      "",
  };
  return captions;
}

}  // namespace mirelune::krebs
