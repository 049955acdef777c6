#include "classes/pyruvate/test/PyruvateQuestionTexts.h"

namespace mirelune::pyruvate_test {

const std::array<QuestionWords, 11>& questionWords() {
  static const std::array<QuestionWords, 11> words = {{
      {"1. Into which part of the mitochondrion is pyruvate taken?", {"Matrix", "Intermembrane space"}},
      {"2. What proteins let pyruvate cross the mitochondrion\u2019s outer membrane?",
       {"Glucose carriers", "Porin channels", "Aquaporins", "Proton pumps"}},
      {"3. How many enzymes make up the pyruvate dehydrogenase complex?", {"1", "2", "3", "4"}},
      {"4. What does the first enzyme of the complex do?",
       {"Attaches coenzyme A", "Makes NADH directly", "Adds a phosphate", "Removes one CO\u2082"}},
      {"5. Which molecule does the top enzyme reduce? Tap its picture.", {}},
      {"6. How is NAD\u207A changed here?",
       {"It binds coenzyme A", "It loses two electrons", "It gives off CO\u2082", "It gains two electrons"}},
      {"7. To which molecule is this acetyl group passed?",
       {"CoA, forming acetyl-CoA", "NAD\u207A, forming NADH", "Water, forming acetic acid",
        "FAD, forming FADH\u2082"}},
      {"8. How many acetyl-CoA molecules are formed by pyruvate oxidation per glucose?", {"1", "2", "3", "4"}},
      {"9. How many NADH does pyruvate oxidation make from one glucose molecule?", {"1", "2", "3", "4"}},
      {"10.  What happens next to the acetyl-CoA made here?",
       {"It returns to glycolysis", "It enters the Krebs cycle", "It is turned into glucose",
        "It leaves the mitochondrion"}},
      {"11. Where is the NADH made here re-oxidised?",
       {"In glycolysis in the cytoplasm", "In the Krebs cycle as fuel", "Outside the cell, as waste",
        "In the electron transport chain"}},
  }};
  return words;
}

}  // namespace mirelune::pyruvate_test
