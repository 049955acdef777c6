#include "classes/pyruvate/learning/PyruvateLearn.h"

namespace mirelune::pyruvate {

// One caption per step; 19 and 20 go with the equation and the product table, which speak
// for themselves. The finish step has none.
const std::vector<std::string>& pyruvateLearnCaptions() {
  static const std::vector<std::string> captions = {
      // 1: the cell and its two pyruvates.
      "Glycolysis has split one glucose into two pyruvate molecules in the cytoplasm of the "
      "cell. When oxygen is present, both enter a mitochondrion to release more energy.",
      // 2: the zoom onto the membranes.
      "Zooming in on a mitochondrion: the pyruvates wait in the cytoplasm on the left. Across "
      "the two mitochondrial membranes, on the right, lies the matrix.",
      // 3: the first pyruvate crosses.
      "The first pyruvate crosses into the matrix: a porin lets it through the outer "
      "membrane, and the mitochondrial pyruvate carrier (MPC) brings it across the inner "
      "one together with an H\u207a.",
      // 4: the second pyruvate crosses.
      "The second pyruvate takes the same route. One glucose gives two pyruvates, so each "
      "reaction that follows happens twice for every glucose.",
      // 5: the enzyme complex.
      "In the matrix, pyruvate meets the pyruvate dehydrogenase (PDH) complex, a cluster of "
      "three enzymes: E1, E2 and E3. E3 holds a molecule of FAD.",
      // 6: nothing moves.
      "The complex does three jobs: it removes one carbon as carbon dioxide (CO\u2082), "
      "oxidises what is left, and joins it to coenzyme A. Let\u2019s follow the first "
      "pyruvate.",
      // 7: pyruvate binds E1.
      "The first pyruvate binds to the active site of E1, the first enzyme of the complex.",
      // 8: the carboxyl group leaves as CO2.
      "E1 removes the carboxyl group of pyruvate, which leaves as CO\u2082. This is a "
      "decarboxylation: a two-carbon group is left behind on E1.",
      // 9: CO2 diffuses away.
      "The CO\u2082 diffuses out of the mitochondrion and, in the end, out of the body: it "
      "is part of the CO\u2082 you breathe out.",
      // 10: the acetyl group moves to E2.
      "E1 oxidises the two-carbon group as it passes it to the second enzyme, E2: two "
      "hydrogens are taken from it, and it becomes an acetyl group.",
      // 11: coenzyme A arrives.
      "Coenzyme A (CoA) arrives at E2. Its sulfur atom can carry the acetyl group.",
      // 12: acetyl-CoA forms.
      "E2 bonds the acetyl group to the sulfur of CoA. The product, acetyl-CoA, is the fuel "
      "that enters the Krebs cycle.",
      // 13: FAD becomes FADH2.
      "The two hydrogens taken when the acetyl group was made go, with their electrons, to "
      "E3: its FAD takes them and is reduced to FADH\u2082.",
      // 14: NAD+ arrives.
      "NAD\u207a arrives at E3, ready to take the electrons from FADH\u2082.",
      // 15: NAD+ is reduced to NADH.
      "FADH\u2082 gives up its hydrogens and becomes FAD again. NAD\u207a takes one hydrogen "
      "with both electrons and is reduced to NADH; the other is set free as H\u207a.",
      // 16: NADH and H+ leave.
      "NADH and H\u207a leave the complex. NADH carries its electrons to the electron "
      "transport chain, where their energy is used to make ATP.",
      // 17: acetyl-CoA leaves.
      "Acetyl-CoA leaves the complex and enters the Krebs cycle. Pyruvate oxidation links "
      "glycolysis to the cycle, and it cannot run backwards.",
      // 18: the same for the second pyruvate.
      "The second pyruvate goes through the same reactions. Each glucose therefore gives "
      "2 CO\u2082, 2 NADH and 2 acetyl-CoA: one of each per pyruvate.",
      // 19: the equation.
      "",
      // 20: the product table.
      "",
  };
  return captions;
}

}  // namespace mirelune::pyruvate
