#include "toolkit/WidgetChangeEncoder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "toolkit/WidgetTree.h"

namespace tycoon {
namespace {

nlohmann::json Encoded(WidgetTree& tree) {
  std::string text;
  WidgetChangeEncoder::Encode(tree.TakeChanges(), text);
  return nlohmann::json::parse(text);  // throws on anything a JSON reader refuses
}

TEST(WidgetChangeEncoderTest, CreationsCarryWhatThePageNeedsToFindOrStampTheElement) {
  WidgetTree tree;
  Object& mine = tree.CreatePanel(tree.Root(), "mine", "12");
  Button& level = tree.Create<Button>(mine, "level-button");
  // Each creation comes with the widget's full state; the creations are what this is about.
  nlohmann::json batch = nlohmann::json::array();
  for (const auto& entry : Encoded(tree)) {
    if (entry[0] == 0) batch.push_back(entry);
  }
  ASSERT_EQ(batch.size(), 2u);
  EXPECT_EQ(batch[0], nlohmann::json::parse(R"([0,)" + std::to_string(mine.Serial()) +
                                            R"(,0,0,"mine-12","mine","12","mine"])"));
  EXPECT_EQ(batch[1][0], 0);
  EXPECT_EQ(batch[1][2], mine.Serial());
  EXPECT_EQ(batch[1][3], static_cast<int>(WidgetKind::Button));
  EXPECT_EQ(batch[1][4], "mine-12/level-button");
  EXPECT_EQ(batch[1][7], "level-button");
  EXPECT_EQ(Encoded(tree), nlohmann::json::array()) << "nothing changed, nothing sent";
  (void)level;
}

TEST(WidgetChangeEncoderTest, EveryKindOfValueReadsBackAsAValidBatch) {
  WidgetTree tree;
  Object& panel = tree.CreatePanel(tree.Root(), "top-panel");
  Text& text = tree.Create<Text>(panel, "money-text");
  Image& image = tree.Create<Image>(panel, "icon");
  Group& group = tree.CreatePanel<Group>(tree.Root(), "dialog");
  Button& button = tree.Create<Button>(panel, "button");
  RawImage& backdrop = tree.Create<RawImage>(panel, "backdrop");
  (void)tree.TakeChanges();

  // Quotes, a backslash, a newline, a control character, a sprite tag and non-ASCII text.
  const std::string awkward = "a \"b\" \\ c\nd\x01 <sprite name=\"GoldIcon\"> \xD0\x9C";
  text.SetText(awkward);
  image.SetTint(Color{1.0f, 0.5f, 0.0f, 0.25f});
  group.SetAlpha(0.5f);
  button.SetEnabled(false);
  panel.SetPosition(Vector3{-12.5f, 3.0f, 0.0f});
  backdrop.SetRect(TextureRect{0.25f, 0.0f, 1.0f, 1.0f});
  const auto batch = Encoded(tree);

  auto valueOf = [&](const Widget& widget, WidgetProperty property) -> nlohmann::json {
    for (const auto& entry : batch) {
      if (entry[0] == 1 && entry[1] == widget.Serial() && entry[2] == static_cast<int>(property)) {
        return entry[3];
      }
    }
    ADD_FAILURE() << "no change of " << widget.Id() << " " << ToString(property);
    return nullptr;
  };
  EXPECT_EQ(valueOf(text, WidgetProperty::Text), awkward);
  EXPECT_EQ(valueOf(image, WidgetProperty::Tint), nlohmann::json::parse("[1,0.5,0,0.25]"));
  EXPECT_EQ(valueOf(group, WidgetProperty::Alpha), 0.5);
  EXPECT_EQ(valueOf(button, WidgetProperty::Enabled), 0);
  EXPECT_EQ(valueOf(panel, WidgetProperty::Position), nlohmann::json::parse("[-12.5,3,0]"));
  EXPECT_EQ(valueOf(backdrop, WidgetProperty::Rect), nlohmann::json::parse("[0.25,0,1,1]"));
}

TEST(WidgetChangeEncoderTest, ADestroyedPanelIsOneEntry) {
  WidgetTree tree;
  Object& lock = tree.CreatePanel(tree.Root(), "lock", "3");
  tree.Create<Button>(lock, "unlock-button");
  (void)tree.TakeChanges();
  const auto serial = lock.Serial();
  tree.Destroy(lock);
  const auto batch = Encoded(tree);
  ASSERT_FALSE(batch.empty());
  EXPECT_EQ(batch[0], nlohmann::json::parse("[2," + std::to_string(serial) + "]"));
}

}  // namespace
}  // namespace tycoon
