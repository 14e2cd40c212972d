/*
 * Supplies the game's privacy policy as one plain-text string held in the source, so nothing is
 * read from disk or fetched when it is asked for.
 */
#include "PolicyText.h"

namespace gen {

// Builds a new string on each call, so a caller may change or keep its copy without affecting the
// next one.
std::string policyText() {
    // The compiler joins these adjacent literals into one, and the reader gets a line break only
    // where "\n" is written. A sentence split across source lines therefore needs its space before
    // the closing quote: without the one after "and the", the text would read "andthe". The
    // section numbers are typed by hand, so adding a section means renumbering those after it.
    return "PRIVACY POLICY\n"
           "\n"
           "This policy explains what information the game Skirmora collects, why, and the choices you have.\n"
           "\n"
           "1. Information we collect\n"
           "The game keeps your progress (stages, upgrades and currencies) on your device. When you play, the "
           "game may send us an installation identifier that it creates, your country code, the game version and "
           "simple usage events such as starting the game or finishing a stage.\n"
           "\n"
           "2. Advertising\n"
           "With your agreement, our advertising partners may use your device's advertising identifier to show "
           "ads that match your interests. If you do not agree, you still see ads, but they are not personalised. "
           "You can change this choice at any time in the game's settings or in your device's ads settings.\n"
           "\n"
           "3. How we use information\n"
           "We use the information to run and improve the game, to count installations and visits, to prevent "
           "abuse and, where you agreed, to personalise ads and rewards.\n"
           "\n"
           "4. Sharing\n"
           "We do not sell your information. We share it only with service providers that help us run the game "
           "(analytics, game services and advertising), under agreements that protect it.\n"
           "\n"
           "5. Keeping and deleting information\n"
           "Progress stays on your device until you remove the game. Information on our servers is kept only as "
           "long as needed for the purposes above. You may ask us to see, correct or delete it.\n"
           "\n"
           "6. Children\n"
           "The game is not directed at children under the age required by the law of their country, and we do "
           "not knowingly collect their information.\n"
           "\n"
           "7. Changes\n"
           "When this policy changes, the game shows the new version and asks for your agreement again.\n";
}

}  // namespace gen
