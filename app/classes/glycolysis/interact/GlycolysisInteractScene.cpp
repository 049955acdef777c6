#include "classes/glycolysis/interact/GlycolysisInteract.h"
#include "classes/steps/interact/TargetsBuilder.h"
#include "engine/viewport.h"

namespace mirelune::glycolysis::exercise {

using lesson::Pt;

lesson::SceneDef glycolysisInteractScene() {
  using enum Obj;
  constexpr double W = eng::kContentWidth;
  constexpr double H = eng::kContentHeight;
  const Pt centre{0.5 * W, 0.5 * H};
  const double offRight = 1.5 * W;

  const char* const hBond = "img2/Shared/horizontalBinding.png";
  const char* const vBond = "img2/Shared/verticalBinding.png";
  const char* const adp = "img2/Shared/ADP.png";
  const char* const phosphate = "img2/Shared/P.png";
  const char* const hAtom = "img2/Shared/H.png";
  const char* const g3p = "img2/Glycolysis/5Step/Transformanted.png";

  // Points that several rows are placed from.
  const Pt ringInHK{284, 85};     // the glucose ring's keyframe 2
  const Pt g6pInPGI{247, 117};    // G6P's keyframe 4
  const Pt f6pInPFK{305, 97};     // F6P's keyframe 4
  const Pt dhapLeft{72, 160};     // DHAP's keyframe 2
  const Pt dhapInTPI{245, 170};   // DHAP's keyframe 3
  const Pt nadInGDH{267, 181};    // NAD+'s keyframe 2
  const Pt zoomHPoint{360, 161};  // the zoom H's keyframe 1
  const Pt pgkPoint{240, 110};    // PGK's keyframe 1
  const Pt pepUpperLeft{120, 96}; // PEP's keyframe 3
  const Pt pepInPK{240, 96};      // PEP's keyframe 4

  lesson::Scene<Obj> s;

  // Enzymes, one keyframe each.
  s.image(HK, "hexokinase", "img2/Glycolysis/1Step/EnzymeHexokinase.png", 165.8, 222).kf(1, 240, 130);
  s.image(PGI, "phosphoglucoseIsomerase", "img2/Glycolysis/2Step/enzymeIsomerase.png", 138.1667, 185)
      .kf(1, 240, 128);
  s.image(PFK, "phosphofructokinase", "img2/Glycolysis/3Step/Enzyme.png", 198, 215.2).kf(1, 240, 132);
  s.image(ALD, "aldolase", "img2/Glycolysis/4Step/enzyme.png", 211.6, 197.8).kf(1, 315, 112);
  s.image(TPI, "triosePhosphateIsomerase", "img2/Glycolysis/5Step/Enzyme.png", 195.6, 131.8)
      .kf(1, 240, 160);
  s.image(GDH, "g3pDehydrogenase", "img2/Glycolysis/6Step/Enzyme.png", 157.2, 163.2).kf(1, 240, 130);
  s.image(PGK, "phosphoglycerateKinase", "img2/Glycolysis/7Step/Enzyme.png", 175.3333, 130.8889)
      .kf(1, 240, 110);
  s.image(PGM, "phosphoglycerateMutase", "img2/Glycolysis/8Step/Enzyme.png", 176.2, 154.4)
      .kf(1, 240, 130);
  s.image(ENO, "enolase", "img2/Glycolysis/1.1.13/enolaze.png", 126.6667, 106.1333).kf(1, 290, 160);

  // Horizontal bonds, then the upper bond.
  s.image(Bond1, "bond1", hBond, 9.1, 1.9).follows(P1, {-10, 0}, 1, 2);
  s.image(Bond2, "bond2", hBond, 18.2, 3.8)
      .follows(Adp2, {62, 17}, 1, 2)
      .follows(P2, {-18, 0}, 3, 5);
  // Keyframe k of the BPG's two bonds goes with the base's keyframe k + 1.
  s.image(BaseBond, "baseBond", hBond, 18.2, 3.8).follows(Base, {-30, -51}, 1, 7, 1);
  s.image(PiBond, "piBond", hBond, 18.2, 3.8)
      .follows(Base, {-55, -51}, 1, 7, 1)
      .kf(8, 133, 192);  // between the free Pi and O atom
  s.image(Adp3Bond, "adp3Bond", hBond, 18.2, 3.8).follows(Adp3, {62, 17}, 1, 2, 1);
  s.image(Adp4Bond, "adp4Bond", hBond, 18.2, 3.8).scale(2).follows(Adp4, {68, 16}, 1, 2, 1);
  s.image(UpperBond, "upperBond", vBond, 3.8, 18.2).follows(Base, {-17, -62}, 1, 8);

  s.image(PK, "pyruvateKinase", "img2/Glycolysis/KINASE.png", 229.2, 226.4).kf(1, 258, 136);
  s.image(PGIActiveSite, "pgiActiveSite", "img2/Glycolysis/2Step/activeSite.png", 89.4286, 60.8571)
      .kf(1, 240, 128);  // PGI's point

  // The transport scene.
  s.image(Membrane, "membrane", "img2/Glycolysis/1.1.1/membrane.png", 1.2 * W, 1.2 * W * 128 / 570)
      .kf(1, centre);
  s.image(TransportProtein, "transportProtein", "img2/Glycolysis/transportProtein.png", 100, 142.75)
      .kf(1, 237, 167)   // in the membrane
      .kf(2, 237, 150);  // turned by 180 degrees, from step 3 on
  s.image(Glucose, "glucose", "img2/Glycolysis/1.1.1/glucose2.png", 58.25, 45.75)
      .kf(1, 330, 52)    // outside the cell
      .kf(2, 237, 100)   // at the outer mouth of the transport protein
      .kf(3, 237, 220);  // at the inner mouth of the turned protein, in the cell
  s.image(Carrier, "carrier", "img2/Glycolysis/1.1.1/stage2.png", 91, 148.75).kf(1, 235, 160);

  s.image(F6P, "f6p", "img2/Glycolysis/3Step/Base1.png", 177.2, 119.2)
      .kf(1, g6pInPGI + Pt{-8, 11})  // in PGI: G6P's keyframe 4, moved
      .kf(3, 96, 160)                    // left
      .kf(4, f6pInPFK)                   // in PFK
      .kf(5, 96, 160)                    // left again
      .kf(6, 352, 73);                   // in ALD

  // ADPs and phosphates. ATP is an ADP with a bond and a phosphate on its right.
  s.image(Adp1, "adp1", adp, 60, 29.2)
      .kf(1, 120, 80)   // upper left
      .kf(2, 268, 204)  // in HK
      .kf(3, offRight, 160);
  s.image(Adp2, "adp2", adp, 120, 58.4)
      .kf(1, 83, 153)   // left
      .kf(2, 302, 189)  // in PFK
      .kf(3, 1.25 * W, 160);
  s.image(Adp3, "adp3", adp, 120, 58.4)
      .kf(1, 390, 160)                    // right
      .kf(2, pgkPoint + Pt{32, 50})       // in PGK
      .kf(3, offRight, 160);
  s.image(Adp4, "adp4", adp, 120, 58.4)
      .kf(1, 120, 210)  // lower left
      .kf(2, 275, 194)  // in PK
      .kf(3, offRight, 176);
  s.image(P1, "p1", phosphate, 10.6, 10.5)
      .follows(Adp1, {40, 8}, 1, 2)
      .kf(3, 238, 56);  // on the glucose ring's hydroxyl group in HK
  // On the sugar's right end: F1,6-BP.
  s.image(P2, "p2", phosphate, 21.2, 21)
      .follows(Adp2, {76, 17}, 1, 2)
      .follows(F6P, {82, -41}, 3, 5, 1);
  s.image(Pi, "pi", phosphate, 21.2, 21)
      .kf(1, 120, 192)  // lower left, free
      .follows(Base, {-70, -51}, 2, 5)
      .follows(Adp3, {76, 17}, 6, 7, -4);  // on ADP 3: ATP
  s.image(PepPhosphate, "pepPhosphate", phosphate, 10.6, 10.5)
      .scale(2)
      .kf(1, pepInPK + Pt{27, 4})  // on the PEP in PK
      .follows(Adp4, {78, 16}, 2, 3);

  // The sugars and their copies.
  s.image(DHAP, "dhap", "img2/Glycolysis/4Step/Chain/topBase.png", 132.8, 140)
      .kf(1, f6pInPFK + Pt{0, -5})  // in ALD: F6P's keyframe 4, raised
      .kf(2, dhapLeft)
      .kf(3, dhapInTPI);
  s.image(BpgCopy, "bpgCopy", "img2/Glycolysis/BPG.png", 146.2, 119)
      .kf(1, 90, 50)     // its waiting place, at half size
      .kf(2, 103, 161);  // left
  s.image(ThreePgCopy, "3pgCopy", "img2/Glycolysis/3PG.png", 112.4, 148.2)
      .kf(1, 393, 82)    // its waiting place, at half size
      .kf(2, 72, 145);   // left
  s.image(TwoPG, "2pg", "img2/Glycolysis/2pg.png", 112.4, 166.6)
      .kf(1, 280, 121)   // in PGM
      .kf(2, 416, 181)   // lower right
      .kf(3, 99, 150)    // left
      .kf(4, 298, 148);  // in ENO
  s.image(TwoPgCopy, "2pgCopy", "img2/Glycolysis/2pg.png", 112.4, 166.6)
      .kf(1, 416, 181)   // its first waiting place, at half size
      .kf(2, 140, 47)    // its second waiting place
      .kf(3, 99, 150);   // left
  // The three-carbon body that is G3P, then BPG, then 3PG.
  s.image(Base, "base", "img2/Glycolysis/6Step/Base.png", 112.4, 119)
      .kf(1, dhapLeft + Pt{0, 15})  // left: G3P 2's keyframe 2, lowered
      .kf(2, 237, 110)                 // in GDH
      .kf(3, 110, 70)                  // upper left
      .kf(4, 120, 160)                 // left
      .kf(5, 213, 104)                 // in PGK
      .kf(6, 395, 120)                 // right
      .kf(7, 72, 160)                  // left
      .kf(8, 281, 144);                // in PGM
  s.image(G3P1, "g3p1", g3p, 112.4, 148.2)
      .kf(1, f6pInPFK + Pt{57, 102})  // below ALD: F6P's keyframe 4, moved
      .kf(2, 430, 72)                    // its waiting place, at half size
      .kf(3, 56, 187);                   // left
  s.image(G3P2, "g3p2", g3p, 112.4, 148.2)
      .kf(1, dhapInTPI)
      .kf(2, dhapLeft);

  // Atoms and carriers.
  s.image(OAtom, "oAtom", "img2/Krebs/O.png", 12.8, 12.6)
      .kf(1, 147, 192)                     // lower left, free
      .follows(Base, {-45, -51}, 2, 5)     // on the BPG's left
      .follows(Base, {-17, -70}, 6, 9, -1);  // on top of the base, where the H atom was
  s.image(NadPlus, "nadPlus", "img2/Shared/NAD.png", 55.6, 15.6)
      .kf(1, 360, 160)   // right
      .kf(2, nadInGDH);
  s.image(HAtom, "hAtom", hAtom, 12, 12)
      .follows(Base, {-17, -70}, 1, 2)
      .kf(3, nadInGDH + Pt{28, 0});  // beside the NAD+ in GDH
  s.image(ZoomH, "zoomH", hAtom, 12, 12).kf(1, zoomHPoint);
  s.image(KinaseH, "kinaseH", hAtom, 12, 12)
      .scale(1.5)
      .kf(1, 186, 226)   // lower left
      .kf(2, 341, 211)   // in PK beside ADP 4
      .kf(3, 250, 130);  // at the PEP
  s.image(Nadh, "nadh", "img2/Shared/NADH.png", 55.6, 15.6)
      .kf(1, nadInGDH)  // the NAD+'s place in GDH
      .kf(2, offRight, 160);
  s.image(HPlus, "hPlus", "img2/Shared/H+.png", 12, 12)
      .kf(1, zoomHPoint)
      .kf(2, offRight, 160);

  s.image(GlucoseRing, "glucoseRing", "img2/Glycolysis/1.1.2/full.png", 106.6, 83.4)
      .kf(1, 82, 141)  // left
      .kf(2, ringInHK);
  s.image(GlucoseRingWithoutH, "glucoseRingWithoutH", "img2/Glycolysis/1.1.2/onlyO.png", 106.6, 83.4)
      .kf(1, ringInHK);
  s.image(G6P, "g6p", "img2/Glycolysis/1.1.2/phosphorylated.png", 106.6, 83.4)
      .kf(1, ringInHK)
      .kf(3, 110, 96)  // upper left
      .kf(4, g6pInPGI);
  s.image(Electron, "electron", "img2/Shared/electron.png", 15, 15)
      .kf(1, zoomHPoint - Pt{10, 10})
      .kf(2, nadInGDH);
  s.image(Water, "water", "img2/ETC/H2O.png", 44.1429, 61.7143)
      .kf(1, 295, 205)  // below ENO
      .kf(2, offRight, 205);
  s.image(PEP, "pep", "img2/Glycolysis/PEP.png", 147.7143, 182)
      .kf(1, 307, 155)  // in ENO
      .kf(2, 402, 190)  // lower right
      .kf(3, pepUpperLeft)
      .kf(4, pepInPK);
  s.image(PepCopy, "pepCopy", "img2/Glycolysis/PEP.png", 147.7143, 182)
      .kf(1, 402, 190)  // its first waiting place, at half size
      .kf(2, 39, 165)   // its second waiting place
      .kf(3, pepUpperLeft);
  s.image(PepWithoutPhosphate, "pepWithoutPhosphate", "img2/Glycolysis/PEPnoPhos.png", 147.7143, 182)
      .kf(1, pepInPK);
  s.image(Pyruvate, "pyruvate", "img2/Glycolysis/pyruvate.png", 70, 136.8)
      .kf(1, pepUpperLeft + Pt{100, 0})  // in PK
      .kf(2, offRight, 96);

  s.pageNumber(PageNumber);
  s.image(Highlight, "highlight", "img2/Shared/highLight.png", 80, 50)
      .kf(1, 245, 55)   // over the glucose ring's hydroxyl group in HK
      .kf(2, 381, 58);  // over F6P's oxygen in PFK
  s.image(Equation, "equation", "img2/Glycolysis/GlycolysisEquation.png", 570, 360).kf(1, centre);
  s.image(ProductTable, "productTable", "img2/Glycolysis/GlycolysisProductsTable.png", 570, 360)
      .kf(1, centre);
  return s.take();
}

void glycolysisInteractTargets(interact::ExerciseDef& def) {
  using enum Obj;
  interact::Targets<Obj> t;
  //       object  entry  left width top height homeKey
  t.drop(Glucose, 1, {181, 121, 62, 78, 1});
  t.drop(Glucose, 2, {3, 472, 6, 200, 3});  // out
  t.drop(GlucoseRing, 1, {246, 73, 51, 67, 1});
  t.drop(Adp1, 1, {228, 70, 175, 50, 1});
  t.drop(Adp1, 2, {228, 70, 175, 50, 2});  // out
  t.drop(P1, 1, {217, 60, 37, 32, 2});
  t.drop(G6P, 1, {219, 90, 46, 125, 1});  // out
  t.drop(G6P, 2, {200, 86, 60, 140, 3});
  t.drop(F6P, 1, {190, 105, 49, 156, 1});  // out
  t.drop(F6P, 2, {190, 130, 30, 130, 3});
  t.drop(F6P, 3, {190, 130, 30, 130, 4});  // out
  t.drop(F6P, 4, {267, 140, 25, 110, 5});
  t.drop(Adp2, 1, {239, 100, 163, 65, 1});
  t.drop(Adp2, 2, {155, 180, 38, 200, 2});  // out
  t.drop(P2, 1, {347, 76, 29, 61, 2});
  t.drop(DHAP, 1, {250, 140, 40, 140, 1});  // out
  t.drop(DHAP, 2, {170, 140, 110, 100, 2});
  t.drop(G3P1, 1, {250, 140, 40, 140, 1});  // out: DHAP's rectangle
  // The base's records are 1, 2, 3 and 5; no step asks for a fourth.
  t.drop(Base, 1, {175, 110, 63, 120, 1});
  t.drop(Base, 2, {175, 110, 63, 110, 2});  // out
  t.drop(Base, 3, {165, 90, 50, 100, 4});
  t.drop(Base, 5, {207, 100, 65, 135, 7});
  t.drop(NadPlus, 1, {238, 50, 150, 40, 1});
  t.drop(HAtom, 1, {241, 68, 163, 38, 2});
  t.drop(Nadh, 1, {175, 110, 63, 120, 1});   // out: the base's first rectangle
  t.drop(HPlus, 1, {175, 110, 63, 120, 1});  // out: the same
  t.drop(Pi, 1, {175, 110, 63, 120, 1});     // the same
  t.drop(Adp3, 1, {205, 100, 125, 50, 1});
  t.drop(TwoPG, 1, {165, 150, 72, 120, 1});  // out
  t.drop(TwoPG, 2, {228, 143, 105, 106, 3});
  t.drop(PEP, 1, {240, 100, 120, 75, 1});  // out
  t.drop(PEP, 2, {100, 200, 50, 150, 3});
  t.drop(Adp4, 1, {162, 199, 24, 206, 1});
  t.drop(Adp4, 2, {100, 200, 50, 150, 2});  // out
  t.drop(PepPhosphate, 1, {214, 118, 161, 78, 1});
  t.drop(Pyruvate, 1, {100, 200, 50, 150, 1});  // out

  t.companions(F6P, "otherObj1", kP2AndBond);
  t.companions(Base, "otherObj1", {UpperBond, HAtom});
  t.companions(Base, "otherObj2", kBpgParts);
  t.companions(Base, "otherObj3", {OAtom, UpperBond});
  t.companions(Adp4, "otherObj1", {PepPhosphate, Adp4Bond});

  // In the order of DragGroup.
  t.group({{.object = Base, .targetIndex = 1, .withField = "otherObj1"},
           {.object = NadPlus, .targetIndex = 1}});
  t.group({{.object = Nadh, .targetIndex = 1, .invertHit = true},
           {.object = HPlus, .targetIndex = 1, .invertHit = true}});
  t.group({{.object = Base, .targetIndex = 3, .withField = "otherObj2"},
           {.object = Adp3, .targetIndex = 1}});
  t.group({{.object = PEP, .targetIndex = 2},
           {.object = Adp4, .targetIndex = 1, .with = {KinaseH}}});
  t.into(def);
}

}  // namespace mirelune::glycolysis::exercise
