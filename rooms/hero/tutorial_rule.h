#pragma once

namespace lastwall {

// The first two room levels teach the moves: a drop is taken only into the room the lesson
// points at (rooms counted from 0 in board order, moves from 1).
inline bool TutorialAcceptsDrop(int roomLevel, int countMove, int targetRoom) {
    if (roomLevel == 0) return countMove == targetRoom;
    if (roomLevel == 1)
        return (countMove <= 3 && countMove == targetRoom) || (countMove == 4 && targetRoom == 3) ||
               (countMove == 5 && targetRoom == 4);
    return true;
}

}  // namespace lastwall
