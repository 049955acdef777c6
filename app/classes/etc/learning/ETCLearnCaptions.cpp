#include "classes/etc/learning/ETCLearnCaptions.h"

namespace mirelune::etc {

// One caption per step up to the end step, which closes on the average yield. The finish
// step has none. Caption 1 sets the caption's home height, so it is as long as the
// longest (three lines).
const std::vector<std::string>& etcLearnCaptions() {
  static const std::vector<std::string> captions = {
      // 1: the membrane with its complexes, CoQ, cyt c and ATP synthase.
      "The electron transport chain lies in the inner mitochondrial membrane, between "
      "the matrix (below) and the intermembrane space (above). With ATP synthase it "
      "makes most of the cell\u2019s ATP.",
      // 2: the six components are labelled one by one.
      "The chain has six parts: four protein complexes set in the membrane and two mobile "
      "carriers, ubiquinone (CoQ) and cytochrome c (cyt c).",
      // 3: the four complexes light up in turn.
      "The complexes are NADH dehydrogenase (complex I), succinate dehydrogenase (II), the "
      "cytochrome b-c1 complex (III) and cytochrome oxidase (IV).",
      // 4: CoQ and cyt c show how they move.
      "CoQ carries electrons within the membrane from complexes I and II to complex III; "
      "cyt c carries them on from complex III to complex IV.",
      // 5: the ATP synthase label.
      "At the right end is ATP synthase. It lets H\u207a flow back into the matrix and "
      "uses their energy to make ATP from ADP and phosphate (Pi).",
      // 6: the shuttle label.
      "At the top left is the glycerol-3-phosphate shuttle, which brings the electrons of "
      "NADH made in the cytoplasm into the chain.",
      // 7: the cytoplasmic NADH, the FADH2 and the matrix NADH appear.
      "Earlier stages have loaded electrons onto carriers: NADH from glycolysis in the "
      "cytoplasm, FADH\u2082 from the Krebs cycle, and NADH from pyruvate oxidation and "
      "the Krebs cycle.",
      // 8: 2 cytoplasmic NADH.
      "Glycolysis makes 2 NADH per glucose in the cytoplasm. NADH cannot cross the inner "
      "membrane, so a shuttle passes on its electrons.",
      // 9: 2 FADH2.
      "The Krebs cycle makes 2 FADH\u2082 per glucose, one per turn, at succinate "
      "dehydrogenase. That enzyme is complex II itself.",
      // 10: 2 matrix NADH from pyruvate oxidation.
      "Pyruvate oxidation makes 2 NADH per glucose in the matrix, one for each pyruvate.",
      // 11: the matrix NADH count becomes 8.
      "The Krebs cycle adds 6 more NADH, 3 in each of its two turns, so the matrix holds 8 "
      "NADH per glucose.",
      // 12: only the matrix NADH stays.
      "Let\u2019s follow one NADH from the matrix. Its electrons pass from carrier to "
      "carrier, and the energy they release pumps H\u207a out of the matrix.",
      // 13: NADH binds complex I.
      "NADH binds to complex I, NADH dehydrogenase, on the matrix side of the membrane.",
      // 14: NAD+, an H+ and two electrons come out of NADH.
      "Complex I takes two electrons from NADH. NADH is oxidised to NAD\u207a and gives off "
      "an H\u207a.",
      // 15: NAD+ leaves.
      "NAD\u207a goes back into the matrix, where pyruvate oxidation and the Krebs cycle "
      "reduce it to NADH again.",
      // 16: the electronegativity scale over the numbered components.
      "The scale shows how strongly each part pulls electrons. The pull rises in the "
      "order numbered, 1 to 6, so electrons flow from NADH along the chain to oxygen.",
      // 17: the scale goes.
      "Electrons move on to the carrier that pulls them more strongly, giving up energy at "
      "each step. The complexes use that energy to pump H\u207a.",
      // 18: CoQ takes the electrons at complex I.
      "Ubiquinone (CoQ) comes to complex I and takes both electrons. CoQ is small and "
      "fat-soluble, so it moves freely within the membrane.",
      // 19: four H+ pass complex I.
      "As the electrons pass through, complex I pumps 4 H\u207a from the matrix into the "
      "intermembrane space.",
      // 20: CoQ reaches complex III.
      "CoQ carries the two electrons within the membrane to complex III, the cytochrome "
      "b-c1 complex.",
      // 21: the electrons enter complex III; CoQ returns.
      "Complex III takes the electrons from CoQ, which goes back to collect more.",
      // 22: nothing moves.
      "Cytochrome c can carry only one electron at a time, so complex III passes the two "
      "electrons on one by one.",
      // 23: the first electron moves onto cyt c.
      "The first electron moves onto cyt c, a small protein on the outer face of the "
      "membrane, in the intermembrane space.",
      // 24: cyt c takes both electrons to complex IV, one per trip.
      "One electron at a time, cyt c carries both electrons to complex IV, cytochrome "
      "oxidase: it makes the trip twice.",
      // 25: four H+ pass complex III.
      "Passing the two electrons on lets complex III pump 4 H\u207a from the matrix into "
      "the intermembrane space.",
      // 26: oxygen comes to complex IV.
      "Oxygen, the final electron acceptor, binds to complex IV. The single oxygen atom "
      "shown is half of an O\u2082 molecule.",
      // 27: two H+ join the oxygen.
      "Four H\u207a come from the matrix: two join the oxygen at the active site of "
      "complex IV, and complex IV will pump the other two.",
      // 28: water forms and leaves.
      "Complex IV gives the two electrons to oxygen, which takes up the two H\u207a and "
      "becomes water: \u00bd O\u2082 + 2 H\u207a + 2 e\u207b to H\u2082O.",
      // 29: two H+ pass complex IV.
      "Complex IV also pumps 2 H\u207a from the matrix into the intermembrane space.",
      // 30: the ten pumped H+ flash.
      "In all, each NADH gets 10 H\u207a pumped: 4 by complex I, 4 by complex III and 2 by "
      "complex IV.",
      // 31: the tally reads 80.
      "Each glucose gives 8 NADH in the matrix, and each gets 10 H\u207a pumped: 80 H\u207a "
      "in all.",
      // 32: complex II lights up.
      "Next, FADH\u2082. It is made at complex II, succinate dehydrogenase, which is both an "
      "enzyme of the Krebs cycle and part of the chain.",
      // 33: succinate arrives at complex II.
      "Succinate, an intermediate of the Krebs cycle, comes to complex II from the matrix.",
      // 34: the close-up of succinate dehydrogenase.
      "A close-up of succinate dehydrogenase: succinate binds to the active site, next to "
      "the enzyme\u2019s FAD.",
      // 35: nothing moves.
      "The enzyme oxidises succinate: it takes two hydrogen atoms, with their electrons, "
      "from the two middle carbons and passes them to FAD.",
      // 36: the hydrogens move onto FAD, which becomes FADH2.
      "The two hydrogens move onto FAD, which is reduced to FADH\u2082. Having lost them, "
      "succinate has become fumarate.",
      // 37: fumarate leaves.
      "Fumarate leaves the enzyme and goes on around the Krebs cycle, where fumarase turns "
      "it into malate.",
      // 38: back in the membrane, FADH2 hands its electrons to CoQ.
      "Back in the membrane, the FADH\u2082 stays bound in complex II and passes its two "
      "electrons to CoQ. Complex II pumps no H\u207a.",
      // 39: CoQ takes them to complex III.
      "CoQ carries the electrons to complex III. They have skipped complex I, so only "
      "complexes III and IV pump H\u207a for them.",
      // 40: the electrons enter complex III; CoQ returns.
      "Complex III takes the electrons, and CoQ returns to its place in the membrane.",
      // 41: the first electron moves onto cyt c.
      "Complex III passes the first electron to cyt c, which takes only one at a time.",
      // 42: cyt c takes both electrons to complex IV.
      "One at a time, cyt c carries the two electrons to complex IV.",
      // 43: four H+ pass complex III.
      "Complex III pumps 4 H\u207a into the intermembrane space, as it did for NADH.",
      // 44: oxygen comes to complex IV.
      "Another oxygen atom binds to complex IV, ready to accept the electrons.",
      // 45: two H+ join the oxygen.
      "Two H\u207a from the matrix join the oxygen.",
      // 46: water forms and leaves.
      "Oxygen takes the two electrons and the two H\u207a and becomes water, H\u2082O.",
      // 47: two H+ pass complex IV.
      "Complex IV pumps 2 more H\u207a into the intermembrane space.",
      // 48: the six pumped H+ flash.
      "So each FADH\u2082 gets only 6 H\u207a pumped: 4 by complex III and 2 by complex IV. "
      "Complex II pumps none.",
      // 49: the tally reads 12.
      "The 2 FADH\u2082 made per glucose get 6 H\u207a pumped each: 12 H\u207a in all.",
      // 50: the caption goes down to clear the cytoplasm.
      "Now the 2 NADH from glycolysis. They are made in the cytoplasm, and NADH cannot "
      "cross the inner membrane.",
      // 51: an NADH in the cytoplasm.
      "An NADH from glycolysis reaches the glycerol-3-phosphate shuttle, which carries its "
      "electrons on to the chain.",
      // 52: NADH becomes NAD+; its electrons enter the shuttle.
      "NADH becomes NAD\u207a again, which glycolysis needs. Its two electrons go into "
      "the shuttle, which carries them to the inner membrane as glycerol-3-phosphate.",
      // 53: the shuttle's FAD becomes FADH2 and passes the electrons to CoQ.
      "Glycerol-3-phosphate dehydrogenase, on the outer face of the inner membrane, takes "
      "the electrons on its FAD, making FADH\u2082, and hands them straight to CoQ.",
      // 54: CoQ takes them to complex III.
      "CoQ carries the electrons to complex III. They have bypassed complexes I and II, "
      "so only complexes III and IV pump H\u207a for them.",
      // 55: the electrons enter complex III; CoQ returns.
      "Complex III takes the electrons, and CoQ goes back to its place.",
      // 56: the first electron moves onto cyt c.
      "Complex III passes the first electron to cyt c.",
      // 57: cyt c takes both electrons to complex IV.
      "One at a time, cyt c carries both electrons to complex IV.",
      // 58: four H+ pass complex III.
      "Complex III pumps 4 H\u207a into the intermembrane space.",
      // 59: oxygen comes to complex IV.
      "Oxygen binds to complex IV once more, as the final electron acceptor.",
      // 60: two H+ join the oxygen.
      "Two H\u207a from the matrix join the oxygen.",
      // 61: water forms and leaves.
      "Oxygen accepts the two electrons and, with the two H\u207a, forms water.",
      // 62: two H+ pass complex IV.
      "Complex IV pumps its 2 H\u207a into the intermembrane space.",
      // 63: the six pumped H+ flash.
      "So an NADH from glycolysis that uses this shuttle gets only 6 H\u207a pumped, not "
      "the 10 of a matrix NADH.",
      // 64: the tally reads 12.
      "Through the glycerol-3-phosphate shuttle, the 2 NADH from glycolysis get 6 H\u207a "
      "pumped each: 12 H\u207a in all.",
      // 65: the total, 104, beside the three tallies.
      "Adding up: 80 H\u207a for the matrix NADH, 12 for FADH\u2082 and 12 for the NADH "
      "from glycolysis make 104 H\u207a per glucose.",
      // 66: ATP synthase moves to the centre.
      "The pumped H\u207a build up a gradient across the inner membrane. Let\u2019s look at "
      "ATP synthase, which uses it.",
      // 67: H+ wait in the intermembrane space.
      "H\u207a are crowded in the intermembrane space, and the matrix side is more "
      "negative, so they are driven back towards the matrix.",
      // 68: nothing moves.
      "The inner membrane lets almost no H\u207a through, so their main way back into "
      "the matrix is through ATP synthase.",
      // 69: nothing moves.
      "ATP synthase has a rotor in the membrane, turned by the H\u207a that flow through "
      "it, and a head in the matrix where ATP is made.",
      // 70: nothing moves.
      "The turning rotor spins a stalk inside the head. This changes the shape of the "
      "head\u2019s active sites, which bind ADP and Pi and release ATP.",
      // 71: the two pH labels.
      "The pH shows the gradient: 6.9 in the intermembrane space, 7.8 in the matrix. A pH "
      "lower by 0.9 means about 8 times as many H\u207a.",
      // 72: ADP and a phosphate bind.
      "ADP and a phosphate (Pi) from the matrix bind to the active site of ATP synthase.",
      // 73: an H+ enters the synthase.
      "An H\u207a from the intermembrane space enters ATP synthase.",
      // 74: the H+ passes into the matrix and turns the rotor.
      "As the H\u207a passes through into the matrix, it turns the rotor.",
      // 75: the phosphate moves towards ADP.
      "The turning changes the shape of the active site and brings the phosphate closer "
      "to ADP.",
      // 76: three more H+ turn the rotor; the phosphate bonds to ADP.
      "More H\u207a flow through and keep the rotor turning, until the active site joins "
      "the phosphate to ADP: ATP is made.",
      // 77: the new ATP leaves.
      "The new ATP leaves the enzyme. Each ATP costs about 4 H\u207a: here all 4 turn "
      "the rotor, but in the cell about 3 do, and 1 brings the phosphate into the "
      "matrix.",
      // 78: back to the membrane and the tally of 104.
      "Back to the whole chain: one glucose gets 104 H\u207a pumped, and ATP synthase "
      "needs about 4 H\u207a for each ATP.",
      // 79: 104/4.
      "So the 104 H\u207a are divided by the 4 H\u207a that each ATP needs.",
      // 80: = 26 ATP.
      "That gives 26 ATP, made by oxidative phosphorylation: the chain and ATP synthase "
      "working together.",
      // 81: +4.
      "Another 4 ATP come from substrate-level phosphorylation: 2 in glycolysis and 2 (as "
      "GTP) in the Krebs cycle.",
      // 82: = 30 ATP.
      "In all, one glucose gives about 30 ATP, and 26 of them come from the electron "
      "transport chain working with ATP synthase.",
      // 83: the end button.
      "About 30 ATP is an average: heart and liver cells, which use the malate-aspartate "
      "shuttle, make about 32, and H\u207a leaking back through the membrane lowers the "
      "yield.",
  };
  return captions;
}

}  // namespace mirelune::etc
