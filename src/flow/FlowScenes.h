#pragma once

// The start-up scenes: the test start screen "TestStart", the first loading
// screen "LoadingFirst", the start menu "Menu" and the loading screen
// "Loading" between the hub and a battle.
class FlowScenes {
public:
    static void Register();
    static void BuildTestStart();
    static void BuildLoadingFirst();
    static void BuildMenu();
    static void BuildLoading();
};
