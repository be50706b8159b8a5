// The help screen of a run without arguments.
#include "zt_fixture.h"

#include <cctype>

#include "../../textbox/switches.h"

namespace {

using HelpTest = ZtTest;

TEST_F(HelpTest, Screen) {
    sim.cursor_row = 9;
    sim.cursor_col = 9;
    SimResult r = run({});
    ASSERT_TRUE(r.out_of_keys);   // waiting for a key
    EXPECT_EQ(picture(1, 1, 25, 80), R"(
                                                                                
                                                                                
                                    ZT.EXE                                      
                          Boxed text for batch files                            
                                     2026                                       
                                                                                
                 Centers up to 5 lines of "text" in a window.                   
        The color of each line can be defined separately or as a group.         
                                                                                
  ╔════════════════════════════════════════════════════════════════════════╗    
  ║                                                                        ║    
  ║ ZT [options] "text1" [options] ["text2"] [options] ["text3"] [options] ║    
  ║                                                                        ║    
  ╚════════════════════════════════════════════════════════════════════════╝    
                                                                       v 3.7    
                                    OPTIONS                                     
     Box:  /f# Foreground (0-15)  /b# Background (0-7)  /t|g# Text (0-15)       
           /l# Border (0-2)  /s Shadow  /2 Double Spacing  /0 No Margin         
  Screen:  /k#[ ] Clear screen with color (0-7) [char]     /m Gauge from input  
   Other:  /r# Row (1-23)  /c# Column (1-80)  /p# Pause  /a Alert  /q... Query  
           /h# Here + #  /e# Enhanced text  /w# Timer (1-9999)  /dX Default key 
        Defaults: Yellow double line border on a centered blue box with         
             white single-spaced text. No Clear Screen or Shadow.               
                            (/fYEL /bblu /gWHI /l2)                             
                                                                                
)");
    const std::vector<std::pair<int, char>> legend = {
        {0x6F, 'W'}, {0x6E, 'Y'}, {0x61, 'B'}, {0x60, 'K'}, {0x1F, 't'}, {0x1E, 'f'}, {0x08, 's'}};
    EXPECT_EQ(colours(1, 1, 25, 80, legend), R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffYYYY
YYfttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttfssYY
YYfttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttfssYY
YYfttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttfssYY
YYffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffssYY
YYYYssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssYY
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK
)");
}

TEST_F(HelpTest, AnyKeyEndsItWithTheCursorOnTheLastRow) {
    SimResult r = run({}, {KEY_F1});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(sim.cursor_row, 24);
    EXPECT_EQ(sim.cursor_col, 0);
    EXPECT_EQ(sim.cursor_start, 6);
    EXPECT_EQ(sim_text(3, 37, 42), "ZT.EXE");   // the screen stays
}

// Every switch letter that zt takes is named by --help and by the help
// screen, so that a new switch cannot go undocumented.
TEST_F(HelpTest, EverySwitchIsNamed) {
    std::string usage = program_usage_text;
    int named = 0;
    for (char letter : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789~")) {
        SetUp();
        const std::string sw = {'/', letter, '1'};
        if (parse_switch(sw.c_str(), 0) != 0) continue;
        ++named;
        char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        EXPECT_NE(usage.find(std::string("\n  /") + lower), std::string::npos) << "--help: /" << lower;
        SetUp();
        run({});
        std::string screen;
        for (int row = 1; row <= 25; ++row) screen += sim_text(row) + "\n";
        // "/t|g#" names /g beside /t.
        EXPECT_TRUE(screen.find(std::string("/") + lower) != std::string::npos ||
                    screen.find(std::string("|") + lower) != std::string::npos)
            << "help screen: /" << lower;
    }
    EXPECT_EQ(named, 18);   // /f /b /t /g /e /k /l /0 /2 /s /a /r /c /h /p /q /w /d
}

// --version names the package's version first, then zt's own, the one
// the help screen shows.
TEST_F(HelpTest, VersionNamesThePackagesThenTheScreens) {
    run({});
    const std::string shown = sim_text(15, 72, 76);   // "v 3.7"
    ASSERT_EQ(shown.rfind("v ", 0), 0u) << shown;
    EXPECT_EQ(std::string(program_version_text),
              "zt " PACKAGE_VERSION " (zt " + shown.substr(2) + ")\n");
}

// Any argument at all, even an empty one, means no help screen.
TEST_F(HelpTest, OnlyWithoutArguments) {
    for (const char* arg : {"/s", "x"}) {
        SetUp();
        ASSERT_TRUE(run({arg}).exited);
        EXPECT_NE(sim_text(3, 37, 42), "ZT.EXE");
    }
    SetUp();
    EXPECT_TRUE(run({""}).out_of_keys);   // an empty argument is a bad switch
    EXPECT_NE(sim_text(3, 37, 42), "ZT.EXE");
}

}  // namespace
