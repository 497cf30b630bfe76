#pragma once

#include "elements.h"

// The one table of object names: every window, element, timer, menu, menu
// item and control that tools, tests and the screen reader look for carries
// its name from here as its Qt objectName, and nothing else names them. The
// game's first windows, elements, timers and menus keep the names they have
// always had (Command1, mnuNewGame, frmPlayer); what the program added since
// is named for its role.
namespace velarine::objectNames {

// The main window's elements, in the order of their roles in elements.h.
inline constexpr const char *elements[elementCount] = {
    "Command1",      // shuffleButton
    "Frame1",        // timerPanel
    "Label2",        // minutesLabel
    "Label3",        // secondsLabel
    "Command3",      // startTimerButton
    "lblPlayerName", // turnLabel
    "lblSuggest",    // heading
    "txtLove",       // cardPanel
    "txtInstruct",   // instructionsPanel
    "txtAbout",      // aboutPanel
    "imgButton1",    // gameHeart
    "imgButton2",    // gameHeartPressed
    "imgSuggest1",   // suggestionHeart
    "imgSuggest2",   // suggestionHeartPressed
    "imgHeartBack",  // gameHeartWindow
    "imgHeartRead2", // suggestionHeartWindow
    "Image1",        // gameBackground
    "Image2",        // suggestionBackground
};

// The main window's timers, in the order of their roles in elements.h.
inline constexpr const char *timers[timerCount] = {
    "timButton1", // pressStep
    "timButton2", // releaseStep
    "Timer1",     // countdownTick
    "Timer2",     // alarmDelay
    "Timer3",     // alarmEnd
};

// The main window, its client area and its menus.
inline constexpr char mainWindow[] = "Mainfrm";
inline constexpr char clientArea[] = "clientArea";
inline constexpr char menuBar[] = "menuBar";
inline constexpr char fileMenu[] = "mnuFile";
inline constexpr char newGameItem[] = "mnuNewGame";
inline constexpr char choosePlayerNamesItem[] = "mnuChoosePlayer";
inline constexpr char fileOwnItemsSeparator[] = "fileOwnItemsSeparator"; // before Open Deck…
inline constexpr char openDeckItem[] = "openDeckItem";
inline constexpr char editCardsItem[] = "editCardsItem";
inline constexpr char saveDeckAsItem[] = "saveDeckAsItem";
inline constexpr char printCardsItem[] = "printCardsItem";
inline constexpr char exitSeparator[] = "exitSeparator";
inline constexpr char exitItem[] = "mnuExit";
inline constexpr char cardSetMenu[] = "mnuCardSet";
inline constexpr char suggestionCardsItem[] = "mnuSuggest";
inline constexpr char gameCardsItem[] = "mnuGameCards";
inline constexpr char cardSetOwnItemsSeparator[] = "cardSetOwnItemsSeparator"; // before Pass This Card
inline constexpr char passCardItem[] = "passCardItem";
inline constexpr char levelsMenu[] = "levelsMenu"; // the submenu and its item in the Card Set menu
inline constexpr char levelItem[] = "levelItem%1"; // %1: the level's number, from 1
inline constexpr char warmUpItem[] = "warmUpItem";
inline constexpr char chooseCardsItem[] = "chooseCardsItem";
inline constexpr char forgetChoicesItem[] = "forgetChoicesItem";
inline constexpr char helpMenu[] = "mnuHelp";
inline constexpr char infoItem[] = "mnuinfo";
inline constexpr char instructionsItem[] = "mnuInstruct";
inline constexpr char aboutItem[] = "mnuAbout";

// The splash window.
inline constexpr char splashWindow[] = "frmIntro";
inline constexpr char splashPicture[] = "Image1";
inline constexpr char versionLine[] = "versionLine";
inline constexpr char splashLifetime[] = "Timer2";

// The names dialog.
inline constexpr char playerNamesDialog[] = "frmPlayer";
inline constexpr char namesHeading[] = "Label2";
inline constexpr char firstNameLabel[] = "lblPlayer1";
inline constexpr char secondNameLabel[] = "lblPlayer2";
inline constexpr char firstNameBox[] = "txtPlayer1";
inline constexpr char secondNameBox[] = "txtPlayer2";
inline constexpr char namesOkButton[] = "cmdPlayerName";

// The deck file dialogs, the deck editor and the print preview.
inline constexpr char openDeckDialog[] = "openDeckDialog";
inline constexpr char saveDeckDialog[] = "saveDeckDialog";
inline constexpr char deckEditorWindow[] = "deckEditorWindow";
inline constexpr char deckTextBox[] = "deckTextBox";
inline constexpr char deckCheckLine[] = "deckCheckLine";
inline constexpr char useCardsButton[] = "useCardsButton";
inline constexpr char saveAsButton[] = "saveAsButton";
inline constexpr char closeButton[] = "closeButton";
inline constexpr char unsavedCardsQuestion[] = "unsavedCardsQuestion";
inline constexpr char printPreviewDialog[] = "printPreviewDialog";
inline constexpr char cardBacksAction[] = "cardBacksAction";

// The window of "Choose Cards Together…": its steps, their message and
// buttons, and a partner's list of choices.
inline constexpr char consentWindow[] = "consentWindow";
inline constexpr char privacyStep[] = "privacyStep";
inline constexpr char firstChoicesStep[] = "firstChoicesStep";
inline constexpr char handOverStep[] = "handOverStep";
inline constexpr char secondChoicesStep[] = "secondChoicesStep";
inline constexpr char resultStep[] = "resultStep";
inline constexpr char consentStepMessage[] = "stepMessage";
inline constexpr char startChoosingButton[] = "startChoosingButton";
inline constexpr char choicesHeading[] = "choicesHeading";
inline constexpr char cardSearchBox[] = "cardSearchBox";
inline constexpr char allYesButton[] = "allYesButton";
inline constexpr char allMaybeButton[] = "allMaybeButton";
inline constexpr char levelAllYesButton[] = "levelAllYesButton%1";     // %1: the level's number, from 1
inline constexpr char levelAllMaybeButton[] = "levelAllMaybeButton%1"; // %1: the level's number, from 1
inline constexpr char cardChoiceRow[] = "cardChoice%1";                // %1: the card's number in the deck, from 1
inline constexpr char choicesDoneButton[] = "choicesDoneButton";
inline constexpr char playTheseCardsButton[] = "playTheseCardsButton";

} // namespace velarine::objectNames

namespace velarine {

constexpr const char *elementName(Element element) { return objectNames::elements[static_cast<int>(element)]; }
constexpr const char *timerName(Timer timer) { return objectNames::timers[static_cast<int>(timer)]; }

} // namespace velarine
