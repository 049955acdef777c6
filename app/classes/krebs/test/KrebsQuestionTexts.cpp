#include "classes/krebs/test/KrebsQuestionTexts.h"

namespace mirelune::krebs_test {

// Questions 15 and 17 ask the same of NADH and of FADH2, so they share their answers.
static const std::vector<std::string> kCarrierFates = {
    "It feeds the electron transport chain", "It makes ATP from ADP and Pi by itself", "It is stored in the cell",
    "It leaves the cell as waste"};

const std::array<QuestionWords, 19>& questionWords() {
  static const std::array<QuestionWords, 19> words = {{
      {"1. Why is the Krebs cycle a cycle and not a linear path?",
       {"It recycles CO\u2082", "Its final step regenerates oxaloacetate", "Its enzymes are arranged in a ring shape",
        "Its products return to glycolysis"}},
      {"2. How many turns of the Krebs cycle are needed for the acetyl-CoA of one glucose?", {"2", "1", "3", "4"}},
      {"3. The Krebs cycle releases all but one of these. Which is not a product? Tap it.", {}},
      {"4. Aconitase turns citrate into isocitrate. What kind of change is it?", {"Oxidation", "Isomerisation"}},
      {"5. Isocitrate dehydrogenase takes one carbon off isocitrate as carbon dioxide. How many carbons remain?",
       {"3", "4", "5", "6"}},
      {"6. Next, \u03B1-ketoglutarate dehydrogenase removes one more carbon. How many carbons stay in the "
       "succinyl group?",
       {"6", "5", "3", "4"}},
      {"7. Which molecule is reduced here?", {"The \u03B1-ketoglutarate molecule", "CoA", "NAD\u207A"}},
      {"8. Succinyl-CoA synthetase builds GTP from GDP and Pi. Where does the energy come from?",
       {"ATP made in the cytoplasm", "The thioester bond of succinyl-CoA", "The protons pumped across the membrane"}},
      {"9. In liver cells, which molecule accepts this phosphate from the enzyme? Tap it.", {}},
      {"10. What kind of molecule is FAD?", {"Enzyme", "Transport protein", "Vitamin", "Coenzyme"}},
      {"11. How many hydrogen atoms does FAD take up from succinate?", {"1", "3", "2", "4"}},
      {"12. Fumarase turns fumarate to malate. What does it add? Tap it.", {}},
      {"13. Malate dehydrogenase oxidises malate in the last step. Why does the whole cycle depend on this step?",
       {"It regenerates oxaloacetate", "It oxidises acetyl-CoA", "It makes the cycle\u2019s single ATP",
        "It adds water to fumarate"}},
      {"14. How many NADH does the Krebs cycle make from one glucose, counting its two turns?", {"3", "2", "6", "8"}},
      {"15. What happens next to the NADH that the Krebs cycle makes in the mitochondrion?", kCarrierFates},
      {"16. How many FADH\u2082 does the Krebs cycle make from one glucose, counting its two turns?",
       {"2", "1", "4", "6"}},
      {"17. What happens next to the FADH\u2082 that succinate dehydrogenase makes in the cycle?", kCarrierFates},
      {"18. Which product do we breathe out as waste? Tap it.", {}},
      {"19. What is the net yield of oxaloacetate from one glucose, counting both turns of the cycle?",
       {"0", "1", "2", "4"}},
  }};
  return words;
}

}  // namespace mirelune::krebs_test
