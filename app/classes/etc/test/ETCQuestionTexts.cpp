#include "classes/etc/test/ETCQuestionTexts.h"

namespace mirelune::etc_test {

const std::array<QuestionWords, 19>& questionWords() {
  static const std::array<QuestionWords, 19> words = {{
      {"1. In what part of the mitochondrion are the four complexes of the electron transport chain found?",
       {"Inner membrane", "Outer membrane", "Intermembrane space", "Mitochondrial matrix"}},
      {"2. Where do the protons that the chain pumps outward build up?",
       {"Intermembrane space", "Matrix", "Cytoplasm", "Inner membrane"}},
      {"3. NADH made by the Krebs cycle in the matrix hands electrons to the chain. Tap where they enter.", {}},
      {"4. Tap the glycerol-phosphate shuttle enzyme that hands glycolytic NADH\u2019s electrons on.", {}},
      {"5. How many H\u207A does NADH dehydrogenase pump for every pair of electrons passing through it?",
       {"1", "2", "3", "4"}},
      {"6. How many H\u207A does succinate dehydrogenase pump as it hands a pair of electrons on to CoQ?",
       {"0", "1", "2", "4"}},
      {"7. How many H\u207A does the cytochrome b-c1 complex pump for each pair of electrons it handles?",
       {"1", "2", "3", "4"}},
      {"8. How many H\u207A does cytochrome oxidase pump for every pair of electrons it hands to oxygen?",
       {"1", "2", "3", "4"}},
      {"9. Which of these two takes electrons from the other and carries them on? Tap that one.", {}},
      {"10. Which of these two carriers pulls electrons more strongly? Tap it.", {}},
      {"11. Tap the mobile carrier which moves only one electron at a time.", {}},
      {"12. NADH made by the Krebs cycle in the matrix passes its two electrons to the chain. How many H\u207A "
       "are then pumped into the intermembrane space?",
       {"4", "10", "12", "20"}},
      {"13. NADH from glycolysis sends its electrons in through the glycerol-phosphate shuttle. How many H\u207A "
       "does the chain then pump for it?",
       {"6", "8", "10", "12"}},
      {"14. FADH\u2082 made by the Krebs cycle passes its two electrons on to the chain at complex II. How many "
       "H\u207A are then pumped across the inner membrane?",
       {"6", "8", "10", "12"}},
      {"15. Which is the final electron acceptor of the chain?",
       {"Water", "Cytochrome c", "Oxygen", "Carbon dioxide"}},
      {"16. The glycerol-phosphate shuttle\u2019s enzyme hands electrons on. Tap where they join the chain.", {}},
      {"17. With the glycerol-phosphate shuttle, how many H\u207A are pumped for the NADH and FADH\u2082 of one "
       "glucose?",
       {"38", "80", "92", "104"}},
      {"18. About how many H\u207A flow back into the matrix per ATP made, counting the one that brings Pi in?",
       {"2", "4", "6", "8"}},
      {"19. What drives ATP synthase to produce ATP?",
       {"Direct electron flow", "Heat of the reactions", "Splitting of water", "The proton gradient"}},
  }};
  return words;
}

}  // namespace mirelune::etc_test
