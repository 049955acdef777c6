#include "classes/etc/interact/ETCInteractCaptions.h"

namespace mirelune::etc::exercise {

namespace {

// The chain from CoQ to complex IV is worked three times, with the same words each time;
// only the first pass's proton and oxygen steps say why at more length.
constexpr const char* kCoQToComplexIII =
    "Drag CoQ, with its two electrons, to complex III (the cytochrome b-c1 complex): CoQ "
    "carries electrons within the membrane.";
constexpr const char* kTapComplexIII =
    "Tap complex III to make it take the two electrons from CoQ, which then goes back for "
    "more.";
constexpr const char* kElectronToCytC =
    "Drag one electron from complex III onto cytochrome c (cyt c): this carrier holds only "
    "one electron at a time.";
constexpr const char* kCytCToComplexIV =
    "Drag cyt c, with its electron, to complex IV (cytochrome oxidase): cyt c moves along "
    "the outer face of the membrane.";
constexpr const char* kElectronIntoComplexIV =
    "Drag the electron from cyt c into complex IV, which collects the electrons it will "
    "give to oxygen.";
constexpr const char* kCytCBackFirst =
    "Drag cyt c back to complex III: it has to fetch the second electron, since it carries "
    "only one at a time.";
constexpr const char* kCytCBackAgain = "Drag cyt c back to complex III to fetch the second electron.";
constexpr const char* kProtonsComplexIIIFirst =
    "Drag the four H\u207a through complex III into the intermembrane space: with both "
    "electrons passed on, complex III pumps 4 H\u207a.";
constexpr const char* kProtonsComplexIIIAgain =
    "Drag the four H\u207a through complex III into the intermembrane space: complex III "
    "pumps 4 H\u207a for these electrons as well.";
constexpr const char* kOxygenFirst =
    "Drag the oxygen and two H\u207a from the matrix into complex IV: oxygen is the final "
    "electron acceptor of the chain.";
constexpr const char* kOxygenAgain =
    "Drag the oxygen and two H\u207a into complex IV again: a new oxygen atom accepts these "
    "electrons.";
constexpr const char* kTapComplexIV =
    "Tap complex IV to give the two electrons to oxygen: with the two H\u207a it forms "
    "water, \u00bd O\u2082 + 2 H\u207a + 2 e\u207b to H\u2082O.";
constexpr const char* kProtonsComplexIV =
    "Drag the two H\u207a through complex IV into the intermembrane space: complex IV pumps "
    "2 H\u207a as well.";

// Shown at the total (53) and again when the synthase is back in the membrane (60).
constexpr const char* kTotal =
    "In all, one glucose gets 104 H\u207a pumped: 80 for the matrix NADH, 12 for FADH\u2082 "
    "and 12 for the NADH from glycolysis. Press the arrow.";

// The cytoplasmic NADH is tapped at 36; the auto step 37 passes at once with the same text.
constexpr const char* kTapCytoplasmicNadh =
    "Tap the NADH made by glycolysis in the cytoplasm: NADH cannot cross the inner membrane, "
    "so the glycerol-3-phosphate shuttle takes its electrons.";

}  // namespace

// One instruction per step; the finish step has none. Instruction 1 stands only while the
// exercise opens and sets the instruction's home height, so it runs to three lines.
const std::vector<std::string>& etcInteractCaptions() {
  static const std::vector<std::string> captions = {
      // 1: the membrane, before the first step plays.
      "In this exercise you run the electron transport chain yourself: drag each molecule "
      "where it goes, tap a complex to make it act, and read what each step gives.",
      // 2: NADH in the matrix.
      "Drag the NADH from the matrix into complex I (NADH dehydrogenase): this complex "
      "takes the electrons of NADH.",
      // 3: NADH in the active site of complex I.
      "Tap complex I to make it take two electrons from NADH, oxidising it to NAD\u207a.",
      // 4: NAD+, an H+ and two electrons in complex I.
      "Drag the NAD\u207a out of complex I into the matrix: it goes back to the Krebs cycle "
      "to collect more electrons.",
      // 5: CoQ comes to complex I.
      "Drag both electrons from complex I onto ubiquinone (CoQ): this small carrier moves "
      "within the membrane and takes them on.",
      // 6: the electrons on CoQ; four H+ under complex I.
      "Drag the four H\u207a up through complex I into the intermembrane space: complex I "
      "uses the electrons\u2019 energy to pump them out of the matrix.",
      // 7: pass 1, CoQ at complex I with electrons 1 and 2.
      kCoQToComplexIII,
      // 8: CoQ at complex III.
      kTapComplexIII,
      // 9: the electrons in complex III.
      kElectronToCytC,
      // 10: the first electron on cyt c.
      kCytCToComplexIV,
      // 11: cyt c at complex IV.
      kElectronIntoComplexIV,
      // 12: the first electron in complex IV.
      kCytCBackFirst,
      // 13: the second electron delivered; four H+ under complex III.
      kProtonsComplexIIIFirst,
      // 14: oxygen and two H+ in the matrix.
      kOxygenFirst,
      // 15: oxygen and two H+ at complex IV.
      kTapComplexIV,
      // 16: water leaves; two H+ in complex IV.
      kProtonsComplexIV,
      // 17: ten pumped H+ glow.
      "One NADH has had 10 H\u207a pumped into the intermembrane space: 4 by complex I, 4 "
      "by complex III and 2 by complex IV. Press the arrow.",
      // 18: the tally reads 80.
      "Each glucose gives 8 NADH in the matrix, and each gets 10 H\u207a pumped: 80 H\u207a "
      "in all. Press the arrow.",
      // 19: the tally goes.
      "Tap complex II (succinate dehydrogenase) to look inside: this Krebs cycle enzyme "
      "makes FADH\u2082 in the membrane.",
      // 20: the close-up of complex II, succinate at its entry.
      "Drag the succinate into the active site of succinate dehydrogenase, next to its "
      "FAD, where it will be oxidised.",
      // 21: succinate in the active site.
      "Tap the enzyme to make it take two hydrogen atoms, with their electrons, from "
      "succinate and pass them to FAD.",
      // 22: FADH2 formed; fumarate left.
      "Drag the fumarate out of the enzyme: succinate has lost two hydrogens and become "
      "fumarate, and FAD has gained them as FADH\u2082.",
      // 23: back in the membrane, two electrons at complex II.
      "Drag the two electrons of FADH\u2082 from complex II onto CoQ: complex II passes them "
      "on but pumps no H\u207a.",
      // 24: pass 2, the electrons on CoQ.
      kCoQToComplexIII,
      // 25: CoQ at complex III.
      kTapComplexIII,
      // 26: the electrons in complex III.
      kElectronToCytC,
      // 27: the first electron on cyt c.
      kCytCToComplexIV,
      // 28: cyt c at complex IV.
      kElectronIntoComplexIV,
      // 29: the first electron in complex IV.
      kCytCBackAgain,
      // 30: the second electron delivered; four H+ under complex III.
      kProtonsComplexIIIAgain,
      // 31: oxygen and two H+ in the matrix.
      kOxygenAgain,
      // 32: oxygen and two H+ at complex IV.
      kTapComplexIV,
      // 33: water leaves; two H+ in complex IV.
      kProtonsComplexIV,
      // 34: six pumped H+ glow.
      "One FADH\u2082 has had only 6 H\u207a pumped, 4 by complex III and 2 by complex IV: "
      "its electrons skip complex I. Press the arrow.",
      // 35: the tally reads 12.
      "Each glucose gives 2 FADH\u2082, one per turn of the Krebs cycle, and each gets "
      "6 H\u207a pumped: 12 H\u207a in all. Press the arrow.",
      // 36: NADH in the cytoplasm at the shuttle.
      kTapCytoplasmicNadh,
      // 37: passes at once.
      kTapCytoplasmicNadh,
      // 38: NAD+ and an H+ at the shuttle; the electrons inside it.
      "Drag the NAD\u207a away from the shuttle into the cytoplasm: glycolysis needs "
      "NAD\u207a to keep running.",
      // 39: the shuttle's FAD.
      "Tap the FAD of glycerol-3-phosphate dehydrogenase, the shuttle enzyme on the outer "
      "face of the inner membrane, to let it take the two electrons.",
      // 40: FADH2 in the shuttle.
      "Tap the FADH\u2082 to hand its two electrons straight to CoQ: electrons from this "
      "shuttle bypass complexes I and II.",
      // 41: pass 3, the electrons on CoQ.
      kCoQToComplexIII,
      // 42: CoQ at complex III.
      kTapComplexIII,
      // 43: the electrons in complex III.
      kElectronToCytC,
      // 44: the first electron on cyt c.
      kCytCToComplexIV,
      // 45: cyt c at complex IV.
      kElectronIntoComplexIV,
      // 46: the first electron in complex IV.
      kCytCBackAgain,
      // 47: the second electron delivered; four H+ under complex III.
      kProtonsComplexIIIAgain,
      // 48: oxygen and two H+ in the matrix.
      kOxygenAgain,
      // 49: oxygen and two H+ at complex IV.
      kTapComplexIV,
      // 50: water leaves; two H+ in complex IV.
      kProtonsComplexIV,
      // 51: six pumped H+ glow.
      "An NADH from glycolysis that uses this shuttle also gets only 6 H\u207a pumped, since "
      "its electrons enter the chain at CoQ. Press the arrow.",
      // 52: the tally reads 12.
      "Through the glycerol-3-phosphate shuttle, the 2 NADH from glycolysis get 6 H\u207a "
      "pumped each: 12 H\u207a in all. Press the arrow.",
      // 53: the total, 104, with the three tallies.
      kTotal,
      // 54: the tally goes.
      "Tap ATP synthase to look inside: the pumped H\u207a flow back into the matrix "
      "through it, and it uses their energy to make ATP.",
      // 55: the close-up of ATP synthase, ADP, a phosphate and four H+.
      "Drag the ADP and the phosphate (Pi) into the active site of ATP synthase, where they "
      "will be joined to make ATP.",
      // 56: ADP and the phosphate in place.
      "Drag the leftmost H\u207a from the intermembrane space into ATP synthase: H\u207a flow back "
      "down their gradient through it.",
      // 57: the H+ in the synthase's channel.
      "Drag the H\u207a down through ATP synthase into the matrix: its passage turns the "
      "rotor.",
      // 58: the rotor has turned once.
      "Drag the other three H\u207a into ATP synthase: each H\u207a that flows through turns "
      "the rotor further, and the turning drives ATP synthesis.",
      // 59: the phosphate bonded to ADP.
      "Drag the new ATP out of ATP synthase into the matrix: the turning rotor has made the "
      "active site join the phosphate to ADP.",
      // 60: back in the membrane, the tally of 104.
      kTotal,
      // 61: 104/4 = 26 ATP.
      "Each ATP uses about 4 H\u207a: here all 4 turned the rotor, but in the cell about 3 do "
      "and 1 brings in the phosphate. So 104/4 = 26 ATP. Press the arrow.",
      // 62: +4.
      "Another 4 ATP come from substrate-level phosphorylation: 2 in glycolysis and 2 (as "
      "GTP) in the Krebs cycle. Press the arrow.",
      // 63: = 30 ATP.
      "So one glucose yields about 30 ATP, and 26 of them come from the electron transport "
      "chain and ATP synthase. Press the arrow.",
      // 64: the end button.
      "Well done: you have passed the electrons of one glucose along the chain to oxygen "
      "and made its ATP. Press End to finish.",
  };
  return captions;
}

}  // namespace mirelune::etc::exercise
