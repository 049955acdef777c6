#include "classes/krebs/interact/KrebsInteractCaptions.h"

namespace mirelune::krebs::exercise {

// One instruction per step, each naming what to do and to which molecule or enzyme, then
// why. 30 and 36 belong to steps that pass straight on, so they are never seen; 41 and 49
// are empty; 48 starts two lines down, beside the product table. The finish step has none.
const std::vector<std::string>& krebsInteractCaptions() {
  static const std::vector<std::string> captions = {
      // 1: the mitochondrion.
      "This is a mitochondrion. The Krebs cycle runs inside it, in the matrix. Press the "
      "arrow to begin.",
      // 2: the cycle diagram.
      "Tap the cycle diagram to follow one turn of the Krebs cycle: eight reactions, each "
      "run by its own enzyme.",
      // 3: citrate synthase with acetyl-CoA, oxaloacetate and water beside it.
      "Drag the acetyl-CoA, the oxaloacetate and the water into citrate synthase: this "
      "enzyme joins the acetyl group to oxaloacetate.",
      // 4: the water beside the bond that holds CoA.
      "Drag the water onto the bond between the acetyl group and CoA: citrate synthase uses "
      "water to set coenzyme A free.",
      // 5: the freed CoA.
      "Drag the CoA out of citrate synthase: the freed coenzyme A can go and pick up "
      "another acetyl group.",
      // 6: the acetyl group above the oxaloacetate.
      "Drag the two-carbon acetyl group onto the four-carbon oxaloacetate: citrate synthase "
      "joins them into six-carbon citrate.",
      // 7: citrate in citrate synthase.
      "Drag the citrate out of citrate synthase: this six-carbon molecule gives the cycle "
      "its other name, the citric acid cycle.",
      // 8: citrate and aconitase.
      "Drag the citrate into aconitase, the enzyme that rearranges citrate into isocitrate.",
      // 9: the OH group marked; the H below has moved aside.
      "Drag the marked OH group down to the next carbon, where the H atom has moved aside: "
      "aconitase swaps the two.",
      // 10: the free H atom and the empty place above.
      "Drag the H atom up into the place the OH group left: with the two swapped, citrate "
      "has become isocitrate.",
      // 11: isocitrate in aconitase.
      "Drag the isocitrate out of aconitase: it has the same six carbons as citrate, only "
      "arranged differently.",
      // 12: isocitrate and isocitrate dehydrogenase.
      "Drag the isocitrate into isocitrate dehydrogenase, where the cycle gives off its "
      "first CO\u2082 and makes its first NADH.",
      // 13: the carboxyl group marked.
      "Tap the marked carboxyl group to split it off isocitrate as CO\u2082, leaving a "
      "molecule of five carbons.",
      // 14: NAD+ beside the enzyme.
      "Drag the NAD\u207a into isocitrate dehydrogenase, below the isocitrate: it will "
      "take a hydrogen with two electrons.",
      // 15: the hydrogen and its minus sign marked.
      "Drag the marked hydrogen and its minus sign, a hydride ion with two electrons, onto "
      "the NAD\u207a: this reduces it to NADH.",
      // 16: NADH in the enzyme.
      "Drag the NADH out of the enzyme: it carries its two electrons to the electron "
      "transport chain, where they help make ATP.",
      // 17: alpha-ketoglutarate in isocitrate dehydrogenase.
      "Drag the \u03b1-ketoglutarate out of isocitrate dehydrogenase: after losing CO\u2082 it "
      "has five carbons.",
      // 18: alpha-ketoglutarate dehydrogenase, with CoA and NAD+ beside it.
      "Drag the \u03b1-ketoglutarate, the CoA and the NAD\u207a into \u03b1-ketoglutarate "
      "dehydrogenase, which makes the second CO\u2082 and NADH.",
      // 19: NAD+ beside the CoA.
      "Tap the NAD\u207a to reduce it: it takes a hydride ion, a hydrogen with two "
      "electrons, and becomes NADH.",
      // 20: NADH and a spare proton.
      "Drag the NADH and the spare H\u207a out of the enzyme: the NADH carries its electrons "
      "to the electron transport chain.",
      // 21: the carboxyl group marked.
      "Tap the marked carboxyl group to split it off as CO\u2082, the second and last "
      "CO\u2082 of this turn.",
      // 22: the CoA and the gap the carboxyl left.
      "Drag the CoA into the place the carboxyl group left: it binds the four carbons that "
      "remain, making succinyl-CoA.",
      // 23: succinyl-CoA in the enzyme.
      "Drag the succinyl-CoA out of the enzyme: its bond to CoA, a thioester bond, holds "
      "energy for the next reaction.",
      // 24: succinyl-CoA synthetase.
      "Drag the succinyl-CoA into succinyl-CoA synthetase, which uses the energy of its "
      "bond to CoA to make GTP.",
      // 25: the bond marked; the water beside the enzyme.
      "Drag the water to the marked bond between succinyl and CoA: if water split this "
      "bond, its energy would be lost as heat.",
      // 26: the phosphate beside the enzyme.
      "Drag the phosphate to the marked bond: phosphate, not water, takes the place of "
      "CoA, so the energy of the bond is kept.",
      // 27: the CoA let go.
      "Drag the CoA out of succinyl-CoA synthetase: it is set free, and the phosphate is now "
      "bound to the succinyl group.",
      // 28: GDP and its place marked.
      "Drag the GDP into the marked place in succinyl-CoA synthetase, where it will take the "
      "phosphate.",
      // 29: the phosphate and the GDP.
      "Drag the phosphate onto the GDP to make GTP: the energy of the succinyl-CoA bond is "
      "now stored in GTP.",
      // 30: passes straight on.
      "Drag the phosphate onto the GDP: with a third phosphate, GDP becomes GTP.",
      // 31: ADP and its place marked.
      "Drag the ADP into the marked place below the GTP: GTP can pass its phosphate on to "
      "ADP.",
      // 32: the phosphate of GTP marked.
      "Drag the phosphate from the GTP onto the ADP: this makes ATP and gives back GDP, so "
      "the GTP counts as one ATP.",
      // 33: GDP and ATP.
      "Drag the GDP and the ATP out of the enzyme: each turn makes one GTP, here passed "
      "on as ATP; what remains is succinate.",
      // 34: the membrane with succinate dehydrogenase.
      "Drag the succinate into succinate dehydrogenase: this enzyme of the inner membrane "
      "is also complex II of the electron transport chain.",
      // 35: the two hydrogen atoms marked.
      "Drag the two marked hydrogen atoms onto the FAD: taking them reduces FAD to "
      "FADH\u2082.",
      // 36: passes straight on.
      "Drag the second hydrogen atom onto the FAD as well: FAD takes two hydrogens to "
      "become FADH\u2082.",
      // 37: fumarate in the enzyme.
      "Drag the fumarate out of succinate dehydrogenase: losing two hydrogens has left a "
      "double bond between two carbons.",
      // 38: fumarate and fumarase.
      "Drag the fumarate into fumarase, the enzyme that adds water across its double bond.",
      // 39: the water and the active site.
      "Drag the water into the marked active site of fumarase, next to the fumarate.",
      // 40: the water beside the fumarate.
      "Tap the fumarate to add the water across its double bond: an OH goes on one carbon "
      "and an H on the other, giving malate.",
      // 41: passes straight on.
      "",
      // 42: malate in fumarase.
      "Drag the malate out of fumarase: the last reaction of the cycle turns this "
      "four-carbon molecule back into oxaloacetate.",
      // 43: malate dehydrogenase and NAD+.
      "Drag the malate and the NAD\u207a into malate dehydrogenase, the last enzyme of the "
      "cycle.",
      // 44: the hydrogen marked.
      "Drag the marked hydrogen onto the NAD\u207a: NAD\u207a is reduced to NADH, the third "
      "NADH of this turn.",
      // 45: NADH, H+ and the new oxaloacetate.
      "Drag the NADH and the H\u207a out of malate dehydrogenase: the NADH carries its "
      "electrons to the electron transport chain.",
      // 46: the new oxaloacetate.
      "Drag the oxaloacetate out of the enzyme: made again, it is ready to join the next "
      "acetyl-CoA and start a new turn.",
      // 47: the cycle diagram again.
      "Each glucose gives two acetyl-CoA, so the cycle turns twice for every glucose; press "
      "the arrow to see what the two turns make.",
      // 48: the product table.
      "\n\nTwo turns make 6 NADH, 2 FADH\u2082, 2 GTP (counted as ATP) and 4 CO\u2082 per "
      "glucose; press the arrow, then End.",
      // 49: the end button.
      "",
  };
  return captions;
}

}  // namespace mirelune::krebs::exercise
