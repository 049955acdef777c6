#include "classes/glycolysis/test/GlycolysisQuestionTexts.h"

namespace mirelune::glycolysis_test {

// ATP counts follow the per-glucose balance: 2 spent in steps 1 and 3, 4 made in steps 7
// and 10, so a question about ATP made says "in all" to leave one option right.
const std::array<QuestionWords, 14>& questionWords() {
  static const std::array<QuestionWords, 14> words = {{
      {"1. During glycolysis, ATP is:",
       {"used in the first steps to phosphorylate sugar.", "made later, in the payoff phase.", "A and B."}},
      {"2. Phosphorylation means:",
       {"Joining a phosphate group to a molecule.", "Releasing a phosphate group from a molecule."}},
      {"3. Where does glycolysis take place?",
       {"In the mitochondrial matrix", "In the intermembrane space of the mitochondrion",
        "In the cell\u2019s cytoplasm", "On the inner mitochondrial membrane"}},
      {"4. Tap the two molecules that are isomers:", {}},
      // "both" makes a single change an incomplete answer: only a pair is right.
      {"5. When reduced, a molecule both:",
       {"takes up electrons", "gives up electrons", "takes up hydrogen", "gives up hydrogen", "A and C",
        "B and D"}},
      {"6. Tap the molecule that is reduced during glycolysis:", {}},
      {"7. Choose the correct name for the molecule shown:",
       {"Fructose-1,6-bisphosphate", "Glucose-1,6-bisphosphate", "Fructose-6-phosphate",
        "Glucose-6-phosphate"}},
      {"8. Which process takes glucose into the cell here?",
       {"Simple diffusion", "Active transport by an ATP pump", "Endocytosis in a vesicle",
        "Facilitated diffusion"}},
      {"9. How many ATP are spent in glycolysis for each glucose?", {"1", "2", "3", "4"}},
      {"10. How many NADH does glycolysis produce from one glucose?", {"2", "4", "6", "8"}},
      {"11. How many pyruvate molecules come from one glucose molecule?", {"1", "2", "3", "4"}},
      {"12. Before the 2 spent are taken off, how many ATP are made?", {"2", "4", "6", "8"}},
      {"13. What does enolase remove from this 2PG?", {"H\u2082O", "CO\u2082", "O\u2082", "H\u2082"}},
      // "shared among" asks for every share, so only the answer naming all three is right.
      {"14. As glycolysis rearranges the bonds of glucose, the energy set free is shared among:",
       {"ATP, formed by substrate-level phosphorylation", "NADH, which carries high-energy electrons",
        "heat, given off to the surroundings", "all of A, B and C"}},
  }};
  return words;
}

}  // namespace mirelune::glycolysis_test
