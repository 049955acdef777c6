#include "classes/steps/questions/TwoPictureQuestion.h"

#include "classes/interface/Art.h"
#include "classes/steps/questions/QuestionArt.h"
#include "classes/steps/questions/ScreenAt.h"
#include "engine/engine.h"

namespace mirelune::questions {

namespace {

struct Choice {
  const char* file;
  double w, h;
  double dx;
  const char* caption;
};
constexpr Choice kChoices[2] = {
    {"img2/ETC/1Enzyme.png", 81, 122.25, -100, "NADH dehydrogenase"},
    {"img2/ETC/CoensymeQ.png", 63.9, 63.6, 100, "Ubiquinone (CoQ)"},
};

}  // namespace

std::shared_ptr<TwoPictureQuestion> TwoPictureQuestion::create(TwoPictureSpec desc) {
  auto q = std::shared_ptr<TwoPictureQuestion>(new TwoPictureQuestion(std::move(desc)));
  q->build();
  return q;
}

void TwoPictureQuestion::build() {
  name = spec_.name;
  for (int i = 0; i < 2; ++i) {
    const Choice& c = kChoices[i];
    const eng::Point at = fromCentre(c.dx, 0).resolve();
    pictures_[i] = newImage(c.file, c.w, c.h, std::to_string(i + 1));
    pictures_[i]->moveTo(at.x, at.y);
    insert(pictures_[i]);
    eng::TextOptions o;
    o.text = c.caption;
    o.font = kRobotoBold;
    o.size = 14;
    captions_[i] = eng::Text::create(o);
    captions_[i]->name = "caption" + std::to_string(i + 1);
    captions_[i]->moveTo(at.x, at.y + 70);
    insert(captions_[i]);
  }

  eng::TextOptions q;
  q.text = spec_.question;
  q.font = kSystemBold;
  q.size = 15;
  q.width = 360;
  q.color = kQuestionFill;
  auto text = eng::Text::create(q);
  text->name = "questionText";
  text->setAnchor(0, 0.5);
  const eng::Point qt = fromLeft(60, -110).resolve();
  text->moveTo(qt.x, qt.y);
  insert(text);

  startLockNext();
  std::weak_ptr<TwoPictureQuestion> weak = std::static_pointer_cast<TwoPictureQuestion>(shared_from_this());
  for (int i = 0; i < 2; ++i)
    listeners_[i] = pictures_[i]->addTouchListener([weak](eng::TouchEvent& e) {
      if (auto self = weak.lock()) self->touch(e);
      return false;
    });
}

void TwoPictureQuestion::touch(const eng::TouchEvent& e) {
  if (e.phase != eng::Phase::Ended || !e.target || isSolved()) return;
  int index = -1;
  for (int i = 0; i < 2; ++i)
    if (pictures_[i] == e.target) index = i;
  if (index < 0) return;
  eng::Image& picture = *pictures_[index];
  if (picture.name == spec_.rightPicture) {
    auto tick = newImage(kTickFile, 31.5, 30.5, "tickMark");
    tick->moveTo(picture.x(), picture.y() - 50);
    insert(tick);
    disarmAll();
    countAttempt();
    solve(twoChoiceScore(attempts()));
  } else if (picture.name != "done") {
    eng::Tweens& tweens = eng::Engine::current().tweens();
    tweens.to(pictures_[index], alphaTween(0, 1000, 0.2));
    tweens.to(captions_[index], alphaTween(0, 1000, 0.2));
    picture.name = "done";
    countAttempt();
  }
}

void TwoPictureQuestion::disarmAll() {
  for (int i = 0; i < 2; ++i) {
    if (listeners_[i]) pictures_[i]->removeTouchListener(listeners_[i]);
    listeners_[i] = 0;
  }
}

}  // namespace mirelune::questions
