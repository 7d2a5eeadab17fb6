#include "commands/answers.h"

#include "bar/answers.h"
#include "model/page.h"
#include "player/player.h"

namespace koralu {

void CmdSaveAnswer::act(Player& player, Cell& cell) const {
    player.answers.add(cell.text, cell.picture);
    player.refresh_text_contents(ContentKind::ANSWERS);
}

void CmdShowMoreAnswers::act(Player& player, Cell&) const {
    player.page().answers.advance(player.answers.count());
    player.refresh_text_contents(ContentKind::ANSWERS);
}

void CmdDeleteAllAnswers::act(Player& player, Cell&) const {
    player.answers.clear();
    player.refresh_text_contents(ContentKind::ANSWERS);
}

} // namespace koralu
