#include "classes/steps/questions/SlotQuestion.h"

#include <algorithm>

#include "classes/interface/Art.h"
#include "classes/steps/questions/QuestionArt.h"
#include "engine/engine.h"

namespace mirelune::questions {

namespace {

std::shared_ptr<eng::Text> newAnswerText(const SlotQuestionSpec& desc, const SlotSpec& s, int slot) {
  eng::TextOptions o;
  o.text = s.answer;
  o.font = desc.answerFont;
  o.size = desc.answerSize;
  o.width = s.answerBoxWidth;
  o.height = s.answerBoxWidth > 0 ? s.answerBoxHeight : 0;
  o.color = kAnswerFill;
  auto t = eng::Text::create(o);
  t->setAnchor(0, 0.5);
  t->moveTo(0, s.textY);
  t->name = std::string("answerText") + slotLetter(slot);
  return t;
}

std::shared_ptr<eng::Image> newPicture(const PictureSpec& p) {
  auto image = newImage(p.file, p.width, p.height, p.name);
  const eng::Point at = p.at.resolve();
  image->moveTo(at.x, at.y);
  return image;
}

}  // namespace

void SlotQuestion::build() {
  name = spec_.name;
  titleGroup_ = eng::Group::create();
  titleGroup_->name = "titleGroup";
  answerGroup_ = eng::Group::create();
  answerGroup_->name = "answerGroup";
  buttonGroup_ = eng::Group::create();
  buttonGroup_->name = "buttonGroup";

  insertPictures(PictureLayer::BeneathGroups);

  questionText_ = newQuestionText(spec_.question.text, spec_.question.font, spec_.question.size,
                                  spec_.question.boxWidth, spec_.question.boxHeight);
  const int count = static_cast<int>(spec_.slots.size());
  slots_.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) slots_[i].text = newAnswerText(spec_, spec_.slots[i], i);

  for (int i = 0; i < count; ++i) {
    const SlotSpec& s = spec_.slots[i];
    Slot& slot = slots_[i];
    if (s.picture) {
      const PictureSpec& p = *s.picture;
      slot.control = newTwoFrame(p.file, p.file, p.width, p.height,
                                 p.name.empty() ? "answerPicture" + std::to_string(i + 1) : p.name);
      const eng::Point at = p.at.resolve();
      slot.control->moveTo(at.x, at.y);
    } else {
      const std::string frame2 = isRightSlot(i) ? letterTappedImage(i) : letterImage(i);
      slot.control = newTwoFrame(letterImage(i), frame2, kLetterButtonSize, kLetterButtonSize,
                                 std::string("answerButton") + slotLetter(i));
      slot.control->moveTo(0, s.buttonY);
      if (!s.visible) {
        if (spec_.emptyButton == EmptyButton::Hidden)
          slot.control->setVisible(false);
        else
          slot.control->setAlpha(0);
      }
    }
  }
  for (const std::string& line : spec_.buildLines) log(line);

  for (int i = 0; i < count; ++i) {
    const SlotSpec& s = spec_.slots[i];
    if (!s.tickAt) continue;
    auto tick = newImage(kTickFile, 32, 31, "tickMark");
    tick->moveTo(s.tickAt->x, s.tickAt->y);
    tick->setAlpha(0);
    slots_[i].tick = tick;
  }

  const eng::Point title = spec_.titleAt.resolve();
  const eng::Point answers = spec_.answerAt.resolve();
  const eng::Point buttons = spec_.buttonAt.resolve();
  titleGroup_->moveTo(title.x, title.y);
  answerGroup_->moveTo(answers.x, answers.y);
  buttonGroup_->moveTo(buttons.x, buttons.y);

  titleGroup_->insert(questionText_);
  for (auto& slot : slots_) answerGroup_->insert(slot.text);
  for (auto& slot : slots_) buttonGroup_->insert(slot.control);
  for (auto& slot : slots_)
    if (slot.tick) buttonGroup_->insert(slot.tick);

  insert(titleGroup_);
  insert(answerGroup_);
  insertPictures(PictureLayer::BetweenTextsAndButtons);
  insert(buttonGroup_);
  insertPictures(PictureLayer::AboveGroups);

  startLockNext();
  std::vector<eng::ObjectPtr> controls;
  for (const auto& slot : slots_) controls.push_back(slot.control);
  armTargets(std::move(controls), [this](const eng::TouchEvent& e) {
    if (const int slot = targetIndex(e.target); slot >= 0) onControlTouch(slot, e);
  });
}

void SlotQuestion::insertPictures(PictureLayer layer) {
  for (const auto& group : spec_.pictures) {
    if (group.layer != layer) continue;
    for (const auto& p : group.pictures) {
      auto picture = newPicture(p);
      insert(picture);
      if (p.caption.empty()) continue;
      eng::TextOptions o;
      o.text = p.caption;
      o.font = kRobotoBold;
      o.size = 14;
      auto caption = eng::Text::create(o);
      caption->name = "caption";
      caption->moveTo(picture->x(), picture->y() + p.captionBelow);
      insert(caption);
    }
  }
}

bool SlotQuestion::isRightSlot(int slot) const {
  return std::find(spec_.right.begin(), spec_.right.end(), slot) != spec_.right.end();
}

void SlotQuestion::onControlTouch(int slot, const eng::TouchEvent& e) {
  if (e.phase != eng::Phase::Ended) return;
  if (spec_.logButtonEnded) log("button ended");
  Slot& s = slots_[slot];
  if (!s.isOff || isSolved()) return;
  s.isOff = false;
  s.control->setFrame(2);
  if (isRightSlot(slot))
    onRightTap(slot);
  else
    onWrongTap(slot);
}

void SlotQuestion::onWrongTap(int slot) {
  Slot& s = slots_[slot];
  eng::Tweens& tweens = eng::Engine::current().tweens();
  tweens.to(s.control, alphaTween(1, 1000, 0.2));
  tweens.to(s.text, alphaTween(1, 2000, 0.2));
  // The spent control keeps its listener, which its isOff now turns away.
  countAttempt();
}

void SlotQuestion::markRight(int slot) { setTextColor(*slots_[slot].text, kRightAnswerFill); }

void SlotQuestion::showTick(int slot) {
  if (slots_[slot].tick) slots_[slot].tick->setAlpha(1);
}

}  // namespace mirelune::questions
