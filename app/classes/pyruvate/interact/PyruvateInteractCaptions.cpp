#include "classes/pyruvate/interact/PyruvateInteract.h"

namespace mirelune::pyruvate::exercise {

// One instruction per step, each naming what to do and to which molecule or enzyme; the
// last introduces the product table. The finish step has none.
const std::vector<std::string>& pyruvateInteractCaptions() {
  static const std::vector<std::string> captions = {
      // 1: the pyruvate waits in the cytoplasm.
      "Drag the pyruvate into the porin and the pyruvate carrier (MPC): these transport "
      "proteins carry it through the two mitochondrial membranes.",
      // 2: the pyruvate sits in the carrier.
      "Tap the pyruvate to let the pyruvate carrier move it across the inner membrane into "
      "the matrix.",
      // 3: the pyruvate dehydrogenase complex.
      "Drag the pyruvate onto E1, the first enzyme of the pyruvate dehydrogenase complex: "
      "E1 removes its carboxyl group.",
      // 4: the pyruvate in the active site of E1.
      "Tap the enzyme complex to make E1 cut the carboxyl group off the pyruvate as "
      "CO\u2082.",
      // 5: the CO2 and the acetyl group.
      "Drag the CO\u2082 out of the enzyme complex: it leaves the mitochondrion and is "
      "breathed out.",
      // 6: the two-carbon group is left on E1.
      "Drag the two-carbon group to E2, the second enzyme: on the way it is oxidised to an "
      "acetyl group, which E2 joins to coenzyme A.",
      // 7: coenzyme A.
      "Drag coenzyme A (CoA) onto E2, next to the acetyl group, so that E2 can join the "
      "two.",
      // 8: CoA beside the acetyl group.
      "Tap the CoA to make E2 bond it to the acetyl group, forming acetyl-CoA.",
      // 9: two hydrogens from the oxidation.
      "Tap the FAD of E3 to hand it the two hydrogen atoms taken when the acetyl group was "
      "made, reducing it to FADH\u2082.",
      // 10: NAD+ arrives.
      "Drag the NAD\u207a into E3, next to the FADH\u2082: NAD\u207a takes the electrons "
      "that FAD collected.",
      // 11: NAD+ beside FADH2.
      "Tap the NAD\u207a so that FADH\u2082 passes on its hydrogens and becomes FAD again, "
      "while NAD\u207a is reduced to NADH.",
      // 12: one hydrogen is left over.
      "Drag the spare hydrogen out of the complex: NAD\u207a took only one, and this one is "
      "released into the matrix as H\u207a.",
      // 13: NADH.
      "Drag the NADH out of the complex: it carries its electrons on to the electron "
      "transport chain.",
      // 14: acetyl-CoA.
      "Drag the acetyl-CoA out of the enzyme complex: it is the fuel that enters the Krebs "
      "cycle.",
      // 15: the product table.
      "The table sums up what pyruvate oxidation makes from each pyruvate and from each "
      "glucose.",
  };
  return captions;
}

}  // namespace mirelune::pyruvate::exercise
