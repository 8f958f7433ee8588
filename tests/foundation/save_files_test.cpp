/*
 * Runs the game against a temporary save folder and checks what reaches the disk, what a later
 * start reads back and what happens when a file or the storage for secrets fails. Settings and
 * account are globals that the save functions write out and a start fills again. A damaged file is
 * first copied under a numbered name, or moved there if copying fails, so that the next save does
 * not destroy it. Tests of that step inject failed writes and rival programs, and run calls that
 * might loop for ever in a child process.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "foundation/account.h"
#include "foundation/localization.h"
#include "foundation/save_file.h"
#include "foundation/settings.h"
#include "foundation/theme.h"
#include "platform/base64.h"
#include "platform/mishaps_fixture.h"
#include "support/driver.h"

namespace kestrow {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Runs the call in a child process, which an alarm kills should the call never end; the limit is
/// far beyond any real run and measures nothing. What the call did stays on the disk.
void expectToEnd(const std::function<bool()>& call) {
    constexpr unsigned secondsUntilItCountsAsHung = 60;
    // The child works on a copy of the memory, so the test sees only its exit code and its files.
    // Leaving through _exit skips exit handlers and destructors, which belong to the parent.
    EXPECT_EXIT(
        {
            ::alarm(secondsUntilItCountsAsHung);
            ::_exit(call() ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

/// The name of the settings file's damaged copy of that number, counting from 1.
std::string damagedCopyName(int number) {
    // Number 1 has no suffix: the names run save.json.damaged, save.json.damaged.2,
    // save.json.damaged.3.
    return "save.json.damaged" + (number == 1 ? "" : "." + std::to_string(number));
}

class SaveFiles : public testing::Test {
protected:
    SaveFiles() { token.fill(7); }

    void signInAndSave() const {
        account.userID = "0123ABCD-0405-0607-0809-0A0B0C0D0EF0";
        account.token = token;
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(scr_save_account());
    }

    // No language matches German, so a start without a stored choice falls back to en-US instead
    // of following the device.
    test::Driver game{{.device = {.language = "de", .region = "DE"}}};
    SessionToken token{};
};

TEST_F(SaveFiles, OnlyWhatIsChosenIsWritten) {
    game.startEmpty();
    scr_save_save();
    scr_save_account();
    // The comparison is with the exact text, so order and spacing count too. The language is
    // absent because nobody has chosen one; storing the fallback would fix it for later starts.
    EXPECT_EQ(
        game.readSaved("save.json"),
        R"({"audio":1,"showed_login":false,"theme":"¤themes;default","tween":true,"tween_menu":true})");
    EXPECT_EQ(
        game.readSaved("account.json"),
        R"({"email":"Your Email","id":"local","losses":0,"piece":"default","username":"You","wins":0})");
}

TEST_F(SaveFiles, SettingsAndAccountSurviveARestart) {
    game.startEmpty();
    // The values are given by position, so they depend on the order of the fields in the settings.
    settings = {0, false, false, "¤themes;night", true, "it-IT", true, true, "host:1"};
    account = {.username = "Åsa",
               .userEmail = "a@b.c",
               .userPieceType = PieceStyle::Cat,
               .userWins = 12,
               .signedIn = true,
               .pushNotificationID = "push",
               .pushIDConfirmed = true};
    scr_save_save();
    // Comes after the assignment to account, which would otherwise wipe the ID and the token
    // again.
    signInAndSave();
    const std::string savedSettings = game.readSaved("save.json");

    // A restart only takes effect at the end of a frame, so one has to run before anything is
    // compared.
    engine.restart();
    game.frame();
    // Saving again what was read must give the same text, which covers each stored setting at
    // once.
    scr_save_save();
    EXPECT_EQ(game.readSaved("save.json"), savedSettings);
    EXPECT_EQ(settings.developerIpOverride, "host:1");
    EXPECT_EQ(localize("meta", "localized"), "Italiano");
    EXPECT_EQ(game.picture().colorAt(10, 10), black);
    EXPECT_EQ(std::tuple(account.username, account.userEmail, account.userPieceType,
                         account.pushNotificationID),
              std::tuple("Åsa", "a@b.c", PieceStyle::Cat, "push"));
    EXPECT_EQ(account.token, token);
    EXPECT_TRUE(account.inAccount && account.pushIDConfirmed);
    // Being signed in is not restored from the file, and neither are the 12 wins, while the ID and
    // the token are.
    EXPECT_FALSE(account.signedIn);
    EXPECT_EQ(account.userWins, 0);
}

TEST_F(SaveFiles, DamageLeavesTheDefaults) {
    // The first four are not JSON objects at all. The fifth has values of the wrong type and a
    // token of only three bytes; the last has the right types but names an unknown theme, a path
    // out of the folder and an address without developer mode.
    const std::string_view damaged[] = {
        "",
        "[1]",
        R"({"audio":0,)",
        "\xFF\xFE",
        R"({"audio":"loud","tween":[],"theme":7,"language":null,"username":1,"id":{},"piece":3,"token":"AAAA"})",
        R"({"theme":"¤themes;gone","language":"../languages/it-IT","developer_mode":false,"developer_force_ip":"x"})"};
    for (const std::string_view text : damaged) {
        SCOPED_TRACE(text);
        game.writeSaved("save.json", text);
        // Both files get the same text, since each reader takes only the keys it knows.
        game.writeSaved("account.json", text);
        game.startEmpty();
        EXPECT_EQ(std::tuple(settings.audioVolume, settings.tweenEnabled, settings.currentTheme,
                             settings.currentLanguage, settings.developerIpOverride),
                  std::tuple(1.0, true, "¤themes;default", "en-US", ""));
        EXPECT_EQ(
            std::tuple(account.username, account.inAccount, account.userPieceType, account.token),
            std::tuple("You", false, PieceStyle::Default, std::nullopt));
    }
}

TEST_F(SaveFiles, ADamagedSettingsFileIsKeptAndNoLaterOneReplacesTheCopy) {
    const std::string damaged[] = {R"({"audio":0,"language":"it-IT","developer_mode":tr)", "\xFF",
                                   R"({"audio":NaN,"language":"it-IT"})"};
    double moves = 0;
    // Each round damages the file anew and then provokes a save soon after the start. The copy
    // must exist by then, or the save would overwrite the only version; each copy gets the next
    // free number.
    for (const std::string& text : damaged) {
        game.writeSaved("save.json", text);
        game.start();
        // As a window manager does at start; the new place is saved at once.
        game.window.move({++moves, 0});
        game.wait(1);
    }
    EXPECT_TRUE(JsonObject::decode(game.readSaved("save.json")));
    EXPECT_EQ(game.readSaved("save.json.damaged"), damaged[0]);
    EXPECT_EQ(game.readSaved("save.json.damaged.2"), damaged[1]);
    EXPECT_EQ(game.readSaved("save.json.damaged.3"), damaged[2]);

    // A sound file, and a missing one, leave no copy.
    game.writeSaved("save.json", R"({"audio":0})");
    game.startEmpty();
    std::filesystem::remove(game.saveArea.path() / "save.json");
    game.startEmpty();
    EXPECT_FALSE(fileExists(game.saveArea.path() / "save.json.damaged.4"));
}

TEST_F(SaveFiles, NoDamagedFileIsSetAsideOverOneThatTurnsUpMeanwhile) {
    game.startEmpty();
    const std::string damaged = R"({"audio":0,)";
    const std::filesystem::path first = game.saveArea.path() / "save.json.damaged";
    // Plays a second program that takes the first name between the look for a free name and its
    // use.
    const auto turnUp = [&] { test::writeAsAnotherProgram(first, "another's"); };
    struct Case {
        std::string_view what;
        test::Mishaps mishaps;
        std::string_view firstCopy, secondCopy;
        bool originalStays;
    };
    // In the last case the failed write uses up the only mishap. The move then loses its name to
    // the newcomer, and the next try, under the second name, can copy again, so the original
    // stays.
    const Case cases[] = {
        {"no room for a copy", {.callsUntilMishap = 1}, damaged, "", false},
        {"while the copy is written",
         {.interruption = turnUp, .callsUntilInterruption = 1},
         "another's",
         damaged,
         true},
        // The copy's first write fails, and the file turns up before the move.
        {"when the file is to be moved instead",
         {.callsUntilMishap = 1, .interruption = turnUp, .callsUntilInterruption = 2},
         "another's",
         damaged,
         true},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.what);
        game.writeSaved("save.json", damaged);
        // Armed only around the call under test, so that the file work of the test itself does not
        // use up the counters.
        test::mishaps = example.mishaps;
        EXPECT_TRUE(setDamagedFileAside("save.json"));
        test::mishaps = {};
        EXPECT_EQ(game.readSaved("save.json.damaged"), example.firstCopy);
        EXPECT_EQ(game.readSaved("save.json.damaged.2"), example.secondCopy);
        // Tells the two ways apart: a copy leaves the original in place, a move takes it away.
        EXPECT_EQ(fileExists(game.saveArea.path() / "save.json"), example.originalStays);
        // Both names must be free again, or the next case would start at a higher number.
        for (const char* name : {"save.json.damaged", "save.json.damaged.2"})
            std::filesystem::remove(game.saveArea.path() / name);
    }
}

TEST_F(SaveFiles, ADamagedFileIsSetAsideWhateverStandsInTheWay) {
    game.startEmpty();
    const std::string damaged = R"({"audio":0,)";
    struct Case {
        // These exist before the call, so a loop that simply tried the same blocked name again
        // would not end.
        std::string_view what;
        std::vector<std::string> folders;
        std::string_view keptAs;
        bool originalStays;
    };
    // A folder can be neither removed nor replaced; where it blocks the copy, the file is moved.
    const Case cases[] = {
        {"a folder under the copy's temporary name",
         {"save.json.damaged.tmp"},
         "save.json.damaged",
         false},
        {"a folder under the first name", {"save.json.damaged"}, "save.json.damaged.2", true},
        {"folders under the first name and the second's temporary name",
         {"save.json.damaged", "save.json.damaged.2.tmp"},
         "save.json.damaged.2",
         false},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.what);
        game.writeSaved("save.json", damaged);
        for (const std::string& folder : example.folders)
            fs::create_directory(game.saveArea.path() / folder);
        // Runs in a child because such a loop would otherwise hang the whole test program.
        expectToEnd([] { return setDamagedFileAside("save.json"); });
        EXPECT_EQ(game.readSaved(std::string(example.keptAs)), damaged);
        // The original is gone where a folder blocked the temporary name and the file was moved
        // instead.
        EXPECT_EQ(fileExists(game.saveArea.path() / "save.json"), example.originalStays);
        // Removes whole trees, since either name may stand for a folder here.
        for (const char* name : {"save.json.damaged", "save.json.damaged.2"})
            fs::remove_all(game.saveArea.path() / name);
        for (const std::string& folder : example.folders)
            fs::remove_all(game.saveArea.path() / folder);
    }
}

// Copies that stand already are passed over, however many there are: only names that another
// program takes meanwhile count toward giving up.
TEST_F(SaveFiles, ADamagedFileIsSetAsidePastAnyNumberOfKeptCopies) {
    // One more than the 1000 tries after which the call gives up in the next test: if standing
    // copies counted as tries, it would not reach the free name.
    constexpr int keptCopies = 1001;
    game.startEmpty();
    for (int number = 1; number <= keptCopies; ++number) {
        // Each copy carries its own number, which shows below that the last one was not
        // overwritten.
        test::writeAsAnotherProgram(game.saveArea.path() / damagedCopyName(number),
                                    "{copy " + std::to_string(number));
    }
    const std::string damaged = R"({"audio":0,)";
    game.writeSaved("save.json", damaged);

    expectToEnd([] { return setDamagedFileAside("save.json"); });
    EXPECT_EQ(game.readSaved(damagedCopyName(keptCopies + 1)), damaged);
    EXPECT_EQ(game.readSaved(damagedCopyName(keptCopies)), "{copy " + std::to_string(keptCopies));
    EXPECT_TRUE(scr_save_save());
    EXPECT_TRUE(JsonObject::decode(game.readSaved("save.json")));
}

TEST_F(SaveFiles, SettingADamagedFileAsideGivesUpWhenEveryNameIsTakenJustBeforeTheCopy) {
    game.startEmpty();
    const std::string damaged = R"({"audio":0,)";
    game.writeSaved("save.json", damaged);
    // The counter, the injected callback and the log are all read inside the child, because none
    // of their changes reach the parent.
    expectToEnd([&] {
        int taken = 0;
        // Another program takes each name while the copy is on its way there.
        test::mishaps.interruption = [&] {
            const fs::path next = game.saveArea.path() / damagedCopyName(taken + 1);
            // The temporary file exists once the copy has been written but not yet given its name,
            // and that is the moment to take the name. On other calls the callback leaves the disk
            // alone.
            if (fileExists(next.string() + ".tmp")) {
                test::writeAsAnotherProgram(next, "another's");
                ++taken;
            }
            // An interruption fires once, so it has to arm itself again for the next file call.
            test::mishaps.callsUntilInterruption = 1;
        };
        test::mishaps.callsUntilInterruption = 1;
        const bool setAside = setDamagedFileAside("save.json");
        test::mishaps = {};
        return !setAside && game.desktop.logged("Could not set the damaged save.json aside") == 1;
    });
    // With every try lost the original must still be there, as it is the only version left.
    EXPECT_EQ(game.readSaved("save.json"), damaged);
    // Each race costs one try, and looking again at the name that was lost costs none.
    constexpr int triesBeforeGivingUp = 1000;
    // One name is lost per try, so the thousandth is taken and the next one was not even
    // attempted.
    EXPECT_EQ(game.readSaved(damagedCopyName(triesBeforeGivingUp)), "another's");
    EXPECT_FALSE(fileExists(game.saveArea.path() / damagedCopyName(triesBeforeGivingUp + 1)));
}

TEST_F(SaveFiles, AStartGoesOnPastADamagedFileWhoseCopyIsBlocked) {
    for (const char* name : {"save.json", "games.json"}) {
        game.writeSaved(name, "{damaged");
        // A folder under the temporary name makes copying impossible, which leaves only the move.
        fs::create_directory(game.saveArea.path() / (std::string(name) + ".damaged.tmp"));
    }
    expectToEnd([&] {
        game.start();
        // Checked in the child, since the window in the parent's memory does not change.
        return game.window.framesShown > 0;
    });
    EXPECT_EQ(game.readSaved("save.json.damaged"), "{damaged");
    EXPECT_EQ(game.readSaved("games.json.damaged"), "{damaged");
}

TEST_F(SaveFiles, TheTokenLeavesTheFileOnlyOnceTheStorageHasTakenIt) {
    const std::string tokenText = base64_buffer_encode(token);
    // While the storage is unavailable the token has to stay in the account file, or the next
    // start would have lost it. The file is then readable and writable by its owner alone.
    game.credentials.available = false;
    game.startEmpty();
    signInAndSave();
    game.startEmpty();
    EXPECT_EQ(account.token, token);
    EXPECT_THAT(game.readSaved("account.json"), HasSubstr(tokenText));
    using std::filesystem::perms;
    EXPECT_EQ(status(game.saveArea.path() / "account.json").permissions(),
              perms::owner_read | perms::owner_write);

    game.credentials.available = true;
    // This start finds the storage open: it hands the token over and writes the account file
    // without it.
    game.startEmpty();
    EXPECT_EQ(account.token, token);
    EXPECT_EQ(game.credentials.secret, tokenText);
    EXPECT_THAT(game.readSaved("account.json"), Not(HasSubstr("token")));

    // Saving an account without a token also erases the secret from the storage.
    account.token.reset();
    scr_save_account();
    EXPECT_FALSE(game.credentials.secret);
}

TEST_F(SaveFiles, ASignOutHoldsEvenIfTheStorageWasLockedAtTheTime) {
    game.startEmpty();
    signInAndSave();
    // The sign-out cannot erase the secret now, so it stays in the storage. What the account file
    // says must outweigh it once the storage opens again.
    game.credentials.available = false;
    account = {};
    scr_save_account();
    game.credentials.available = true;
    game.startEmpty();
    EXPECT_FALSE(account.token);
}

TEST_F(SaveFiles, AFailedWriteIsLoggedAndReported) {
    game.startEmpty();
    // Turns save.json into a folder with a file inside, which a write cannot replace. It comes
    // after the start, so only the save meets it.
    game.writeSaved("save.json/in the way", "");
    EXPECT_FALSE(scr_save_save());
    EXPECT_EQ(game.desktop.logged("Could not write save.json"), 1);
}

TEST(JsonEncodeSafe, NamesMissingValues) {
    // A missing value keeps its key and gets a visible text in place of being dropped.
    EXPECT_EQ(json_encode_safe({{"a", "x"}, {"b", std::nullopt}}),
              R"({"a":"x","b":"<undefined>"})");
}

}  // namespace
}  // namespace kestrow
