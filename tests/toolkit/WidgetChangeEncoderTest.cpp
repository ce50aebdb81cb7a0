/*
 * Checks that drained widget changes turn into JSON a parser accepts, and that the published
 * schema agrees with what the tree reports. Each test builds a WidgetTree, drains its pending
 * changes and reads the entries back by position: element 0 is 0 for a creation, 1 for a property
 * change and 2 for a destruction, and element 1 is the widget's serial. Draining empties the
 * pending list, so a test interested only in later changes drains once before it acts.
 */
#include "toolkit/WidgetChangeEncoder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "toolkit/WidgetTree.h"

namespace tycoon {
namespace {

// Takes the pending changes out of the tree, so a second call encodes only what changed after the
// first.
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
    // Property entries start with 1 and follow each creation; left in, they would break the size
    // and the indexes checked below.
    if (entry[0] == 0) batch.push_back(entry);
  }
  ASSERT_EQ(batch.size(), 2u);
  // The order is 0, serial, parent's serial, kind, id, template, instance, name. A plain object
  // directly under the root therefore shows two zeros, one for the parent and one for the kind.
  EXPECT_EQ(batch[0], nlohmann::json::parse(R"([0,)" + std::to_string(mine.Serial()) +
                                            R"(,0,0,"mine-12","mine","12","mine"])"));
  EXPECT_EQ(batch[1][0], 0);
  EXPECT_EQ(batch[1][2], mine.Serial());
  EXPECT_EQ(batch[1][3], static_cast<int>(WidgetKind::Button));
  EXPECT_EQ(batch[1][4], "mine-12/level-button");
  EXPECT_EQ(batch[1][7], "level-button");
  // An empty drain must still be written as an empty array, since parsing an empty string would
  // throw.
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
  // These fractions are exact in binary, so a float written as text and read back as a double
  // still compares equal.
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
    // The null returned after this failure lets the remaining properties be checked too, instead
    // of ending the test at the first one missing.
    ADD_FAILURE() << "no change of " << widget.Id() << " " << ToString(property);
    return nullptr;
  };
  EXPECT_EQ(valueOf(text, WidgetProperty::Text), awkward);
  EXPECT_EQ(valueOf(image, WidgetProperty::Tint), nlohmann::json::parse("[1,0.5,0,0.25]"));
  EXPECT_EQ(valueOf(group, WidgetProperty::Alpha), 0.5);
  // A bool travels as the number 0 or 1; a JSON false would not compare equal to 0.
  EXPECT_EQ(valueOf(button, WidgetProperty::Enabled), 0);
  EXPECT_EQ(valueOf(panel, WidgetProperty::Position), nlohmann::json::parse("[-12.5,3,0]"));
  EXPECT_EQ(valueOf(backdrop, WidgetProperty::Rect), nlohmann::json::parse("[0.25,0,1,1]"));
}

TEST(WidgetChangeEncoderTest, ADestroyedPanelIsOneEntry) {
  WidgetTree tree;
  Object& lock = tree.CreatePanel(tree.Root(), "lock", "3");
  tree.Create<Button>(lock, "unlock-button");
  (void)tree.TakeChanges();
  // Read before the destruction, because the reference must not be used after it.
  const auto serial = lock.Serial();
  tree.Destroy(lock);
  const auto batch = Encoded(tree);
  ASSERT_FALSE(batch.empty());
  EXPECT_EQ(batch[0], nlohmann::json::parse("[2," + std::to_string(serial) + "]"));
}

// The page takes the kinds, the property names and how to read each value from here: the schema
// lists them in enum order, and the kind it gives a property is the kind of value the tree
// really reports for it.
TEST(WidgetChangeEncoderTest, SchemaNamesEveryKindAndPropertyWithTheKindOfValueSent) {
  const nlohmann::json schema = nlohmann::json::parse(WidgetChangeEncoder::Schema());
  ASSERT_EQ(schema["kinds"].size(), static_cast<std::size_t>(WidgetKindCount));
  // The position in the list is the enum value, which is how a numeric kind in a creation entry
  // gets its name.
  for (int k = 0; k < WidgetKindCount; ++k) EXPECT_EQ(schema["kinds"][k], ToString(static_cast<WidgetKind>(k)));
  ASSERT_EQ(schema["properties"].size(), static_cast<std::size_t>(WidgetPropertyCount));

  WidgetTree tree;
  Object& panel = tree.CreatePanel(tree.Root(), "panel");
  Button& button = tree.Create<Button>(panel, "button");
  Text& text = tree.Create<Text>(panel, "text");
  tree.Create<Image>(panel, "image");
  tree.CreatePanel<Group>(tree.Root(), "group");
  tree.Create<Toggle>(panel, "toggle");
  tree.Create<RawImage>(panel, "raw");
  // A new widget's report leaves these flags out while they have their defaults, so each is moved
  // off its default to be seen below.
  button.SetSelected(true);
  button.SetAffordable(false);
  text.MarkGrown();
  std::vector<bool> seen(WidgetPropertyCount, false);
  for (const WidgetChange& change : tree.TakeChanges()) {
    if (change.kind != WidgetChange::Kind::Changed) continue;
    const int p = static_cast<int>(change.property);
    seen[p] = true;
    const std::string kind = schema["properties"][p][1];
    SCOPED_TRACE(ToString(change.property));
    EXPECT_EQ(schema["properties"][p][0], ToString(change.property));
    const bool matches = (kind == "bool" && std::holds_alternative<bool>(change.value)) ||
                         (kind == "number" && std::holds_alternative<float>(change.value)) ||
                         (kind == "text" && std::holds_alternative<std::string>(change.value)) ||
                         (kind == "color" && std::holds_alternative<Color>(change.value)) ||
                         (kind == "vector" && std::holds_alternative<Vector3>(change.value)) ||
                         (kind == "rect" && std::holds_alternative<TextureRect>(change.value));
    EXPECT_TRUE(matches) << kind;
  }
  // Without this a property that no widget here reports would skip the checks above unnoticed; a
  // new enum value needs a widget or a setter call in this test.
  for (int p = 0; p < WidgetPropertyCount; ++p) {
    EXPECT_TRUE(seen[p]) << ToString(static_cast<WidgetProperty>(p)) << " never reported";
  }
}

}  // namespace
}  // namespace tycoon
