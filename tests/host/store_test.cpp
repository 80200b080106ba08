// The saved values on a real file: killed, damaged, on a failing disk, or opened twice.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "host/store/store.h"
#include "support/game.h"

namespace test {
namespace {

using host::Store;
namespace fs = std::filesystem;

/// Runs `body` in a child process and returns its exit status; a body that returns exits with 0.
template <class Body>
pid_t in_child(Body&& body) {
    // fork gives the caller the child's pid at once, so the test goes on beside the running body
    // and collects the result later through status_of.
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        // _exit and not exit: the child is a copy of the test program, and exit would run its
        // static destructors and write out inherited stdio buffers a second time.
        _exit(0);
    }
    return pid;
}

// Waits for the child to end and folds both ways of ending into one number: an exit code stays as
// it is, a death by signal turns negative, so SIGKILL (9) reads as -9.
int status_of(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST(Store, KilledWhileWritingPairsEveryPairComesBackWhole) {
    TempDir dir;
    const fs::path file = dir / "save.db";
    std::mt19937 dice{12345};
    int last_seen = -1;
    for (int round = 0; round < 12; ++round) {
        int writing[2];
        ASSERT_EQ(pipe(writing), 0);
        const pid_t writer = in_child([&] {
            Store store{file};
            // Each writer goes on from the number the round before left behind, so "a" climbs over
            // all rounds and a lost save would show as a step back. The loop has no end of its
            // own; only the kill stops it.
            for (int n = store.get_int("a") + 1;; ++n) {
                store.set_int("a", n);
                store.set_string("b", std::to_string(n));
                store.commit();
                // Under way: from the first commit on it may be killed.
                if (const int ready = std::exchange(writing[1], -1); ready >= 0)
                    (void)!write(ready, "!", 1);
            }
        });
        char sign = 0;
        // Blocks until the writer has made its first commit, so the kill cannot come before there
        // is a pair to find.
        ASSERT_EQ(read(writing[0], &sign, 1), 1);
        close(writing[0]);
        close(writing[1]);
        // Up to 30 ms more, so that the kills land at varying points of the writer's loop. The
        // fixed seed repeats the same delays on a rerun.
        usleep(std::uniform_int_distribution{0, 30'000}(dice));
        kill(writer, SIGKILL);
        // Besides checking that the kill ended it, this waits until the writer is gone; a file
        // still open in another process would be refused below.
        ASSERT_EQ(status_of(writer), -SIGKILL);

        Store store{file};
        // "b" is the text of "a". Had half a commit reached the file, "a" could be 8 beside a "b"
        // of "7".
        EXPECT_EQ(store.get_string("b"), std::to_string(store.get_int("a"))) << "round " << round;
        EXPECT_GE(store.get_int("a"), last_seen) << "nothing already saved is lost";
        last_seen = store.get_int("a");
    }
    EXPECT_GT(last_seen, 0);
}

TEST(Store, ADamagedFileIsSetAsideAndTheAppStartsAfresh) {
    TempDir dir;
    const fs::path file = dir / "save.db";
    const std::string garbage(5000, '\x5a');
    std::ofstream{file, std::ios::binary} << garbage;

    Game game{{.save_file = file}};
    game.reach_hub();
    EXPECT_EQ(host::store().get_int("COINS"), 0);
    host::store().set_int("COINS", 5);
    // Puts a new save at the old path first, so that the checks below also show the damaged bytes
    // surviving it.
    host::store().flush();

    const fs::path aside = dir / "save.db.damaged-1";
    ASSERT_TRUE(fs::exists(aside));
    std::ifstream kept{aside, std::ios::binary};
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>{kept}, {}), garbage) << "never overwritten";
}

TEST(Store, AFullDiskLosesNothingAlreadySavedAndIsTriedAgain) {
    TempDir dir;
    const fs::path file = dir / "save.db";
    {
        Store store{file};
        store.set_int("coins", 1250);
        store.flush();
    }
    // The file size limit belongs to a process, so a child takes it on and the test's own stays as
    // it was. Its exit code says what went wrong: 2 for a failed save reported as done, 3 for a
    // retry that never succeeded.
    const pid_t player = in_child([&] {
        // By default SIGXFSZ kills a process that writes past the limit. Ignored, it lets the
        // write fail with an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        Store store{file};
        // No file may grow from here on: every write to the disk fails.
        const rlimit none{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &none);
        store.set_int("coins", 0);
        store.set_string("filler", std::string(100'000, 'x'));
        store.flush();
        if (!store.has_unsaved_changes())
            _exit(2);  // it claimed success
        const rlimit any{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &any);
        store.set_int("coins", 7);
        // Only commit is called here, as a game would on each frame, so the retry has to come from
        // the store itself.
        for (int frame = 0; frame < 200 && store.has_unsaved_changes(); ++frame)
            store.commit();
        _exit(store.has_unsaved_changes() ? 3 : 0);
    });
    EXPECT_EQ(status_of(player), 0);
    Store store{file};
    EXPECT_EQ(store.get_int("coins"), 7) << "the retry saved the newest value";
}

/// While it lives, this process can write no file: a full disk, whoever runs the tests.
class FullDisk {
public:
    FullDisk() : handler_(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &was_);
        // Only the soft limit drops to 0. The hard one keeps its value, since an unprivileged
        // process could not raise it again.
        const rlimit none{0, was_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit goes back before the handler does; the other way round, a write in between
        // would meet the default action and kill the process.
        setrlimit(RLIMIT_FSIZE, &was_);
        signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_;
    rlimit was_{};
};

// Keeps the text after "showToast " and drops other calls. The checks below count on each call
// taking away what it returns, so that the next sees only newer toasts.
std::vector<std::string> toasts(Game& game) {
    std::vector<std::string> shown;
    for (const std::string& call : game.take_call_texts()) {
        if (call.starts_with("showToast "))
            shown.push_back(call.substr(std::string_view{"showToast "}.size()));
    }
    return shown;
}

/// Plays on while saving fails, through several tries, and then once `mend` has made it work again.
void expect_one_toast_each_way(Game& game, const std::function<void()>& mend) {
    // A coin each second keeps something unsaved all the while, so saving is tried again and
    // again. With the one added after the mend, a caller's coins rise by 9.
    for (int second = 0; second < 8; ++second) {
        host::store().add("COINS", 1);
        game.wait(1);
    }
    EXPECT_THAT(toasts(game), testing::ElementsAre("无法保存进度，稍后会再试")) << "once, not at every try";
    EXPECT_TRUE(host::store().has_unsaved_changes());
    mend();
    game.wait(3);
    EXPECT_THAT(toasts(game), testing::ElementsAre("又能保存进度了"));
    EXPECT_FALSE(host::store().has_unsaved_changes());
    host::store().add("COINS", 1);
    game.wait(3);
    EXPECT_THAT(toasts(game), testing::IsEmpty()) << "nothing while it works";
}

TEST(Store, ThePlayerIsToldWhenTheDiskFillsDuringPlayAndWhenSavingWorksAgain) {
    TempDir dir;
    const fs::path file = dir / "save.db";
    {
        Game game{{.save_file = file}};
        game.reach_hub();
        host::store().set_int("COINS", 100);
        game.wait(1);
        EXPECT_THAT(toasts(game), testing::IsEmpty());
        // Optional, so that mend can lift the limit in the middle of the game by resetting it.
        std::optional<FullDisk> full{std::in_place};
        expect_one_toast_each_way(game, [&] { full.reset(); });
    }
    // 100 at the start, 8 while saving failed and 1 afterwards. The game's block has closed by
    // now, which frees the file for this store.
    EXPECT_EQ(Store{file}.get_int("COINS"), 109) << "the newest coins were kept";
}

TEST(Store, ThePlayerIsToldWhenTheSavesFolderCannotBeMadeAndWhenItCanAgain) {
    TempDir dir;
    const fs::path in_the_way = dir / "saves";
    // A plain file bears the folder's name, so the folder cannot be made until mend removes it.
    std::ofstream{in_the_way} << "a file where the folder should be";
    Game game{{.save_file = in_the_way / "save.db"}};
    game.reach_hub();
    expect_one_toast_each_way(game, [&] { fs::remove(in_the_way); });
}

TEST(Store, ASecondCopyOnTheSameFileIsRefused) {
    TempDir dir;
    const fs::path file = dir / "save.db";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = in_child([&] {
        Store store{file};
        store.set_int("x", 1);
        store.commit();
        (void)!write(ready[1], "!", 1);
        // Keeps the store open in the living child until the kill below.
        pause();
    });
    char sign = 0;
    ASSERT_EQ(read(ready[0], &sign, 1), 1);
    EXPECT_THROW(Store{file}, std::runtime_error);
    kill(first, SIGKILL);
    // Waits for the first process to be gone, as its hold on the file ends with it.
    status_of(first);
    EXPECT_EQ(Store{file}.get_int("x"), 1);
}

TEST(Store, ValuesOfAnotherTypeReadAsTheFallbackAndSumsStopAtTheEnds) {
    Store store{std::nullopt};
    store.set_string("n", "twelve");
    EXPECT_EQ(store.get_int("n", 4), 4);
    store.set_int("i", 9);
    // 9 is no index into 3 entries, so the fallback 1 comes back.
    EXPECT_EQ(store.get_index("i", 3, 1), 1);
    store.set_int("big", INT_MAX - 1);
    EXPECT_EQ(store.add("big", 10), INT_MAX);
    // INT_MAX + INT_MIN is -1, which fits, so nothing is cut off here.
    EXPECT_EQ(store.add("big", INT_MIN), -1);
}

}  // namespace
}  // namespace test
