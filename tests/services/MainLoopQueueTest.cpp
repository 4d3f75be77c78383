#include <atomic>
#include <thread>
#include "ServicesFixture.h"

// Threads that add while the main loop drains: every action runs exactly
// once, on the draining thread, and each thread's actions keep their order.
TEST(MainLoopQueue, ActionsFromManyThreadsRunOnceEachInTheirOrder) {
    MainLoopQueue::Clear();
    constexpr int kThreads = 4, kEach = 5000;
    std::vector<std::vector<int>> seen(kThreads);  // written by the draining thread only
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> wrongThread{false};
    std::atomic<int> started{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            started.fetch_add(1);
            for (int i = 0; i < kEach; ++i)
                MainLoopQueue::Enqueue([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) wrongThread = true;
                    seen[static_cast<size_t>(t)].push_back(i);
                });
        });
    int ran = 0;
    while (started.load() < kThreads || ran < kThreads * kEach) ran += MainLoopQueue::RunPending();
    for (auto& p : producers) p.join();
    ran += MainLoopQueue::RunPending();
    EXPECT_EQ(ran, kThreads * kEach);
    EXPECT_FALSE(wrongThread);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[static_cast<size_t>(t)].size(), static_cast<size_t>(kEach));
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[static_cast<size_t>(t)][static_cast<size_t>(i)], i);
    }
}

TEST(MainLoopQueue, AnActionThatQueuesMoreRunsItNextTimeAndDoesNotHang) {
    MainLoopQueue::Clear();
    std::vector<int> order;
    MainLoopQueue::Enqueue([&] {
        order.push_back(1);
        MainLoopQueue::Enqueue([&] { order.push_back(3); });
    });
    MainLoopQueue::Enqueue([&] { order.push_back(2); });
    EXPECT_EQ(MainLoopQueue::RunPending(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(MainLoopQueue::RunPending(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// The provider's worker reports every show from its own thread while the
// main loop keeps drawing frames: over many shows, each request gets exactly
// its own answer, and only on the main loop.
TEST_F(ServicesFixture, TheWorkerThreadAnswersEveryShowOnceOverManyRepetitions) {
    provider().loadSeconds = 0;
    provider().rewardedSeconds = 2 * kFrame;
    Settle();
    const auto mainThread = std::this_thread::get_id();
    int answered = 0, watched = 0, skipped = 0;
    bool offThread = false;
    constexpr int kShows = 300;
    for (int i = 0; i < kShows; ++i) {
        // Wait for the reload the last show started.
        for (int guard = 0; !ads().IsRewardedAdReady() && guard < 50; ++guard) Settle();
        ASSERT_TRUE(ads().IsRewardedAdReady()) << "show " << i;
        const bool skip = i % 3 == 0;
        int answersForThis = 0;
        ads().ShowRewardedAd([&, skip](bool ok) {
            if (std::this_thread::get_id() != mainThread) offThread = true;
            ++answersForThis;
            ++answered;
            EXPECT_EQ(ok, !skip);
            (ok ? watched : skipped) += 1;
        });
        Frames(1);
        if (skip) AdWindow()->OnclickClose();
        else Frames(3);
        // Frames go on while the worker may be reporting.
        for (int f = 0; f < 3 && answersForThis == 0; ++f) {
            Frames(1);
            provider().WaitIdle();
        }
        Settle();
        ASSERT_EQ(answersForThis, 1) << "show " << i;
    }
    EXPECT_EQ(answered, kShows);
    EXPECT_EQ(skipped, kShows / 3);
    EXPECT_EQ(watched, kShows - kShows / 3);
    EXPECT_FALSE(offThread);
}
