#include "game/SaveBackups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/DateUtils.h"
#include "economy/SaveKeys.h"
#include "numerics/CurrencyDisplayer.h"
#include "game/ContentLoader.h"
#include "platform/MemoryBackupShelf.h"
#include "platform/native/SqliteStorageBackend.h"
#include "support/GameSession.h"
#include "support/TempFolder.h"

namespace tycoon {
namespace {

using Entry = StorageBackend::Entry;
using testing::GameSession;

const GameContent& Content() {
  static const GameContent content =
      ContentLoader::LoadFolder(std::string(TYCOON_SOURCE_DIR) + "/content");
  return content;
}

UtcTime At(const std::string& text) { return *DateUtils::ParseDateTime(text); }

std::string BackupAt(const std::string& time, const std::string& money) {
  return std::get<std::string>(SaveTransfer::Export({{"MoneyKey", money}}, At(time)));
}

// Every key and value, for comparing whole saves.
std::map<std::string, StorageBackend::Value> AsMap(const std::vector<Entry>& entries) {
  std::map<std::string, StorageBackend::Value> map;
  for (const Entry& entry : entries) map[entry.key] = entry.value;
  return map;
}

SaveText::Contents ReadBack(const SaveBackups& backups, const std::string& name) {
  auto read = backups.Read(name);
  if (const auto* refusal = std::get_if<SaveText::Refusal>(&read)) {
    ADD_FAILURE() << name << ": " << refusal->message;
    return {};
  }
  return std::get<SaveText::Contents>(std::move(read));
}

// A shelf and the backups on it.
class SaveBackupsTest : public ::testing::Test {
 protected:
  // A shelf as it is before a new backup, and the place that backup takes.
  struct PlaceCase {
    const char* what;
    std::map<std::string, std::string> before;  // text by place
    std::string taken;
  };

  // In each case a backup of `kind` made at `now` takes the case's place and leaves every other
  // place as it was.
  void ExpectPlaces(SaveBackups::Kind kind, const std::string& now,
                    const std::vector<PlaceCase>& cases) {
    for (const PlaceCase& c : cases) {
      SCOPED_TRACE(c.what);
      shelf.Texts().clear();
      for (const auto& [name, text] : c.before) shelf.Texts()[name] = text;
      ASSERT_TRUE(backups.Keep(kind, {{"MoneyKey", std::string("777")}}, At(now)));
      EXPECT_EQ(ReadBack(backups, c.taken).exportedAt, now);
      for (const auto& [name, text] : c.before) {
        if (name != c.taken) {
          EXPECT_EQ(shelf.Texts()[name], text) << name << " was changed";
        }
      }
    }
  }

  // A backup cut short: it no longer reads back.
  const std::string damaged = BackupAt("2026-12-24 10:09:00Z", "1").substr(0, 60);
  MemoryBackupShelf shelf;
  SaveBackups backups{shelf, Content()};
};

// Which place of a ring (before a purchase, before a replacement) a new backup takes.
TEST_F(SaveBackupsTest, ARingBackupTakesAnEmptyPlaceThenADamagedOneThenTheOldest) {
  ExpectPlaces(SaveBackups::Kind::BeforePurchase, "2026-12-24 11:00:00Z",
               {
                   {"an empty ring fills from the first place", {}, "invest-1"},
                   {"an empty place wins over a damaged one",
                    {{"invest-1", BackupAt("2026-12-24 10:00:00Z", "1")}, {"invest-2", damaged}},
                    "invest-3"},
                   {"a damaged place wins over the oldest sound one",
                    {{"invest-1", BackupAt("2026-12-24 10:00:00Z", "1")},
                     {"invest-2", damaged},
                     {"invest-3", BackupAt("2026-12-24 10:02:00Z", "4")}},
                    "invest-2"},
                   // Times compare as times, not by place: the oldest sits in the middle.
                   {"a full ring rolls over its oldest",
                    {{"invest-1", BackupAt("2026-12-24 10:03:00Z", "1")},
                     {"invest-2", BackupAt("2026-12-24 09:59:00Z", "2")},
                     {"invest-3", BackupAt("2026-12-24 10:04:00Z", "3")}},
                    "invest-2"},
               });
}

// Which place a new automatic backup, made at 11:05, takes.
TEST_F(SaveBackupsTest,
       AnAutomaticBackupTakesADamagedPlaceThenOneTheAgesNoLongerKeepThenAnEmptyOne) {
  ExpectPlaces(SaveBackups::Kind::Automatic, "2026-12-24 11:05:00Z",
               {
                   {"an empty set fills from the first place", {}, "auto-1"},
                   {"each ten minutes of the last hour is kept",
                    {{"auto-1", BackupAt("2026-12-24 10:55:00Z", "1")},
                     {"auto-2", BackupAt("2026-12-24 10:10:00Z", "2")}},
                    "auto-3"},
                   {"a damaged place is taken first",
                    {{"auto-1", BackupAt("2026-12-24 10:58:00Z", "1")}, {"auto-3", damaged}},
                    "auto-3"},
                   {"of two within ten minutes only the newer is kept",
                    {{"auto-1", BackupAt("2026-12-24 10:50:00Z", "1")},
                     {"auto-2", BackupAt("2026-12-24 11:01:00Z", "2")}},
                    "auto-2"},
                   {"over an hour old, one an hour: the older of the same hour goes",
                    {{"auto-1", BackupAt("2026-12-24 09:10:00Z", "1")},
                     {"auto-2", BackupAt("2026-12-24 09:50:00Z", "2")},
                     {"auto-3", BackupAt("2026-12-24 08:50:00Z", "3")}},
                    "auto-1"},
                   {"over a day old, one a day: the older of the same day goes",
                    {{"auto-1", BackupAt("2026-12-22 20:00:00Z", "1")},
                     {"auto-2", BackupAt("2026-12-22 08:00:00Z", "2")},
                     {"auto-3", BackupAt("2026-12-23 08:00:00Z", "3")}},
                    "auto-2"},
                   {"over a week old, none: the oldest such goes first",
                    {{"auto-1", BackupAt("2026-12-10 08:00:00Z", "1")},
                     {"auto-2", BackupAt("2026-12-01 08:00:00Z", "2")},
                     {"auto-3", BackupAt("2026-12-20 08:00:00Z", "3")}},
                    "auto-2"},
               });
}

// Eight days of a backup every ten minutes: what is left is the last hour by ten minutes, the last
// day by hours and the last week by days, in the places there are.
TEST_F(SaveBackupsTest, AWeekOfBackupsEveryTenMinutesKeepsEachAgeAtItsSpacing) {
  const UtcTime start = At("2026-12-16 00:05:00Z");
  UtcTime now = start;
  for (int i = 0; i < 8 * 144; ++i) {
    now = start + std::chrono::minutes(10 * i);
    ASSERT_TRUE(backups.Keep(SaveBackups::Kind::Automatic, {{"MoneyKey", std::to_string(i)}}, now));
  }
  ASSERT_EQ(DateUtils::FormatDateTime(now), "2026-12-23 23:55:00Z");
  std::vector<std::int64_t> ages;  // minutes
  for (const auto& slot : backups.List()) {
    ASSERT_TRUE(slot.preview);
    ages.push_back(std::chrono::duration_cast<std::chrono::minutes>(
                       now - *DateUtils::ParseDateTime(slot.preview->exportedAt))
                       .count());
  }
  ASSERT_LE(ages.size(), static_cast<std::size_t>(SaveBackups::AutomaticPlaces));
  const auto count = [&](std::int64_t from, std::int64_t to) {
    return std::count_if(ages.begin(), ages.end(), [&](auto a) { return a >= from && a < to; });
  };
  EXPECT_EQ(count(0, 60), 6) << "every ten minutes of the last hour";
  for (int hour = 1; hour < 24; ++hour) {
    EXPECT_GE(count(hour * 60 - 10, hour * 60 + 60), 1) << "hour " << hour;
  }
  for (int day = 1; day < 7; ++day) {
    EXPECT_GE(count(day * 1440 - 60, day * 1440 + 1440), 1) << "day " << day;
  }
  EXPECT_EQ(count(7 * 1440, 9 * 1440), 0) << "nothing over a week old once its place is wanted";
}

TEST_F(SaveBackupsTest, BackupsBeforeAReplacementAndBeforePurchasesHaveTheirOwnPlaces) {
  ASSERT_TRUE(backups.Keep(SaveBackups::Kind::BeforeReplace, {{"MoneyKey", std::string("5")}},
                           At("2026-12-24 08:00:00Z")));
  ASSERT_TRUE(backups.Keep(SaveBackups::Kind::BeforePurchase, {{"MoneyKey", std::string("7")}},
                           At("2026-12-24 08:30:00Z")));
  // A busy schedule rolls its own ring over and over, never the game kept before an import.
  for (int minute = 10; minute < 40; ++minute) {
    ASSERT_TRUE(backups.Keep(SaveBackups::Kind::Automatic,
                             {{"MoneyKey", std::to_string(minute)}},
                             At("2026-12-24 09:" + std::to_string(minute) + ":00Z")));
  }
  shelf.Texts()["auto-2"].resize(100);  // damaged
  const auto slots = backups.List();
  std::vector<std::string> order;
  for (const auto& slot : slots) order.push_back(slot.name);
  // The one before the import, the one before the purchase; then the automatic ones newest first
  // (a backup a minute keeps only those nine minutes apart: two places); the damaged one last,
  // with its reason.
  EXPECT_EQ(order, (std::vector<std::string>{"kept-1", "invest-1", "auto-1", "auto-2"}));
  ASSERT_EQ(slots.size(), 4u);
  ASSERT_TRUE(slots[0].preview);
  EXPECT_EQ(slots[0].preview->money, "5");
  ASSERT_TRUE(slots[1].preview);
  EXPECT_EQ(slots[1].preview->money, "7");
  ASSERT_TRUE(slots[2].preview);
  EXPECT_EQ(slots[2].preview->exportedAt, "2026-12-24 09:39:00Z");
  EXPECT_FALSE(slots[3].preview);
  EXPECT_FALSE(slots[3].problem.empty());
  EXPECT_EQ(backups.NewestOf(SaveBackups::Kind::Automatic), "2026-12-24 09:39:00Z");
  EXPECT_EQ(backups.NewestOf(SaveBackups::Kind::BeforeReplace), "2026-12-24 08:00:00Z");
  EXPECT_EQ(backups.NewestOf(SaveBackups::Kind::BeforePurchase), "2026-12-24 08:30:00Z");
}

TEST_F(SaveBackupsTest, ARefusedBackupLeavesTheOlderOnesAsTheyWere) {
  ASSERT_TRUE(backups.Keep(SaveBackups::Kind::Automatic, {{"MoneyKey", std::string("5")}},
                           At("2026-12-24 08:00:00Z")));
  const auto before = shelf.Texts();
  shelf.refuseWrites = true;
  const WriteResult refused = backups.Keep(
      SaveBackups::Kind::Automatic, {{"MoneyKey", std::string("6")}}, At("2026-12-24 08:10:00Z"));
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.Error().find("QuotaExceededError"), std::string::npos);
  EXPECT_EQ(shelf.Texts(), before);
}

// A game of two hours' play (a save exported by tycoon-save), on a save file.
class BackupScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto read = SaveText::Read(TempFolder::ReadFile(
        std::string(TYCOON_SOURCE_DIR) + "/tests/game/fixtures/two-hours-of-play.save.txt"));
    SqliteStorageBackend backend(save);
    backend.Open();
    const WriteResult written = backend.WriteBatch(std::get<SaveText::Contents>(read).entries);
    ASSERT_TRUE(written) << written.Error();
  }

  // The game keeps its backups on the test's shelf; `backups` reads them there.
  std::unique_ptr<GameSession> Open() {
    return std::make_unique<GameSession>(save, Content(), clock, shelf);
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& slot : backups.List()) names.push_back(slot.name);
    return names;
  }

  TempFolder folder;
  std::filesystem::path save = folder / "game.db";
  ManualClock clock{At("2026-12-24 12:00:00Z")};
  MemoryBackupShelf shelf;
  SaveBackups backups{shelf, Content()};
};

TEST_F(BackupScheduleTest, EveryTenMinutesOfPlayAndAtAStartLongAfterTheLastBackup) {
  auto game = Open();
  EXPECT_EQ(Names(), (std::vector<std::string>{"auto-1"}));
  game.reset();
  game = Open();  // a reload soon after: nothing new
  EXPECT_EQ(Names(), (std::vector<std::string>{"auto-1"}));
  game->Play(599);
  EXPECT_EQ(Names().size(), 1u);
  game->Play(2);
  EXPECT_EQ(Names().size(), 2u);
  // Made at the frame that completed ten minutes of play (the clock follows the frames).
  const std::string made = backups.List().front().preview->exportedAt;
  EXPECT_GE(made, "2026-12-24 12:09:59Z");
  EXPECT_LE(made, "2026-12-24 12:10:00Z");
  game->Play(600);
  EXPECT_EQ(Names().size(), 3u);
}

TEST_F(BackupScheduleTest, ABackupRestoredAfterAnInvestorPurchaseBringsTheEarlierGameBack) {
  std::vector<Entry> before;
  std::string investorsBefore;
  std::string moneyBefore;
  {
    auto game = Open();
    game->Play(2);
    before = game->Entries();
    Deposit& wallet = game->Wallet();
    investorsBefore = CurrencyDisplayer::DisplayCurrency(wallet.Investors());
    moneyBefore = CurrencyDisplayer::DisplayCurrency(wallet.Money());
    const BigRational offered = wallet.GetInvestorsPurchase();
    ASSERT_GT(offered, BigRational::Zero());
    wallet.AddInvestorsByMoney(offered);
    game->Play(1);
    ASSERT_NE(CurrencyDisplayer::DisplayCurrency(wallet.Investors()), investorsBefore);
  }
  // The start's own backup beside it.
  ASSERT_EQ(Names(), (std::vector<std::string>{"invest-1", "auto-1"}));
  const auto kept = ReadBack(backups, "invest-1");
  EXPECT_EQ(AsMap(kept.entries), AsMap(before));  // the game as saved by the frame before the purchase

  {
    SqliteStorageBackend backend(save);
    backend.Open();
    const WriteResult replaced = backend.ReplaceAll(kept.entries);
    ASSERT_TRUE(replaced) << replaced.Error();
  }
  auto restored = Open();
  EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(restored->Wallet().Investors()), investorsBefore);
  EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(restored->Wallet().Money()), moneyBefore);
  for (std::size_t i = 0; i < restored->Model().MineCount(); ++i) {
    const std::string key = SaveKeys::ForObject(SaveKeys::LevelKey, Content().mines[i].data._saveId);
    const auto it = std::find_if(before.begin(), before.end(), [&](auto& e) { return e.key == key; });
    if (it == before.end()) continue;
    EXPECT_EQ(restored->MineAt(i).Level(), std::get<std::int32_t>(it->value)) << key;
  }
}

}  // namespace
}  // namespace tycoon
