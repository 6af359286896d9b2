#pragma once

// Stored readings as a user's journal holds them, for the journal's benchmarks: persons with
// diacritics, the common spreads (a large one now and then), five years in the three date
// patterns, questions and comments with markup, about one file in two hundred that is no reading,
// and, where asked, what a user adds: notes, tags, a mood, an outcome.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "base/TextLines.h"
#include "deck/CardCatalogue.h"
#include "srml/ReadingAdditions.h"
#include "srml/SectionReader.h"

namespace sibylon::bench {

const char* const kNotes[] = {"The tower again: the move is coming whether I want it or not.",
                              "Three weeks later: it did happen, quicker than I thought.",
                              "Asked Élodie about the cups; she read them as family, not love.",
                              "Not what I hoped. Re-read it after the interview.",
                              "Strong reversed energy — holding back too much."};
const char* const kTags[] = {"work", "love", "family", "health", "move", "money", "study"};
const char* const kMoods[] = {"calm", "anxious", "hopeful", "tired", "curious"};

// What a user adds to a reading: one to three notes, most readings with tags, some with a mood and
// an outcome.
inline void AddWhatAUserAdds(std::mt19937& random, Lines& lines) {
  auto pick = [&random](std::size_t count) { return static_cast<int>(random() % count); };
  auto section = [&lines](const std::string& name, const Lines& content) {
    lines.push_back(StartTag(name));
    lines.insert(lines.end(), content.begin(), content.end());
    lines.push_back(EndTag(name));
  };
  section("DECK", {"Celestine"});
  for (int i = 1 + pick(3); i > 0; --i) {
    const ReadingNote note{
        NewAdditionId(),
        "2025-0" + std::to_string(1 + pick(9)) + "-1" + std::to_string(pick(10)) + " 10:00:00",
        kNotes[pick(std::size(kNotes))]};
    section(NoteSection(note.id), NoteContent(note));
  }
  if (pick(4) != 0) {
    section("TAGS", {kTags[pick(std::size(kTags))], kTags[pick(std::size(kTags))]});
  }
  if (pick(2) == 0) section("MOOD", {kMoods[pick(std::size(kMoods))]});
  if (pick(2) == 0) {
    const char* const outcomes[] = {"came true", "partly", "did not"};
    section("OUTCOME", {outcomes[pick(3)]});
  }
}

const char* const kPersons[] = {"Anna",  "Boris",         "Élodie Durand", "Åsa Ström",
                                "Łucja", "Jürgen Müller", "Søren",         "Zoë",
                                "Mark",  "Nina",          "Ольга",         ""};

struct Spread {
  const char* name;
  int cards;
};
const Spread kSpreads[] = {{"One Card", 1},     {"Three Cards", 3},   {"Relationship", 5},
                           {"Horseshoe", 7},    {"Celtic Cross", 10}, {"Yes or No", 2},
                           {"Cross of Four", 4}};

const char* const kQuestions[] = {"Will the <b>new job</b> work out?",
                                  "What should I know about &quot;us&quot;?",
                                  "Where is this year taking me?",
                                  "How do I <i>move on</i> &amp; heal?",
                                  "What stands in the way of the house move?",
                                  "Is it time to travel?"};

const char* const kComments[] = {"Read slowly, the cups dominate.", "Asked again a week later.",
                                 "<b>Strong</b> answer &mdash; keep it.",
                                 "The tower came up again; talk it over."};

// A stored reading as a deal writes it (see ComposeSavedReading).
Lines RealisticReading(std::mt19937& random, int index, std::string& file, bool additions = false) {
  auto pick = [&random](std::size_t count) { return static_cast<int>(random() % count); };
  const std::string person = kPersons[pick(std::size(kPersons))];
  Spread spread = kSpreads[pick(std::size(kSpreads))];
  if (pick(200) == 0) spread = {"Thirty", 30};  // the large spreads are rare

  // Five years of readings, in the three date patterns.
  const int year = 2021 + pick(5), month = 1 + pick(12), day = 1 + pick(28);
  char date[32];
  switch (pick(3)) {
    case 0:
      std::snprintf(date, sizeof date, "%04d-%02d-%02d, %02d-%02d", year, month, day, pick(24),
                    pick(60));
      break;
    case 1:
      std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
      break;
    default:
      std::snprintf(date, sizeof date, "%02d-%02d-%04d", day, month, year);
      break;
  }
  file = (person.empty() ? std::string("Unnamed") : person) + ", " + spread.name + ", " + date +
         " " + std::to_string(index) + ".srml";

  Lines lines = {"[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]",
                 "[SPREAD]",
                 spread.name,
                 "[/SPREAD]",
                 "[PERSON]",
                 person,
                 "[/PERSON]",
                 "[DATETIME]",
                 date,
                 "[/DATETIME]",
                 "[QUESTION]"};
  for (int i = 1 + pick(3); i > 0; --i) {
    lines.push_back(std::string(kQuestions[pick(std::size(kQuestions))]) + "<br />");
  }
  lines.insert(lines.end(),
               {"[/QUESTION]", "[CARDS]", std::to_string(spread.cards), "[/CARDS]", "[DESCRIPTION]",
                std::string("<b>") + spread.name + "</b><br />",
                "Lay the cards from left to right.<br />", "[/DESCRIPTION]", "[MEANINGS]"});
  for (int i = 1; i <= spread.cards; ++i) lines.push_back("Position " + std::to_string(i));
  lines.push_back("[/MEANINGS]");
  lines.push_back("[POSITIONS]");
  for (int i = 0; i < spread.cards; ++i) {
    lines.push_back(std::to_string(5 + 40 * (i % 10)) + "," + std::to_string(5 + 60 * (i / 10)));
  }
  lines.push_back("[/POSITIONS]");

  std::vector<int> deck(kCardCount - 1);
  std::iota(deck.begin(), deck.end(), 1);
  std::shuffle(deck.begin(), deck.end(), random);
  std::vector<int> cards(deck.begin(), deck.begin() + spread.cards);
  if (pick(25) == 0) cards[static_cast<std::size_t>(pick(spread.cards))] = 0;  // a blank card
  lines.push_back("[FORTUNE]");
  for (const int card : cards) lines.push_back(std::to_string(card));
  lines.insert(lines.end(), {"[/FORTUNE]", "[MIRRORS]"});
  for (const int card : cards)
    lines.push_back(card == 0 ? "blank" : pick(3) ? "normal" : "reversed");
  lines.insert(lines.end(), {"[/MIRRORS]", "[COMMENTS]"});
  for (int i = 1 + pick(3); i > 0; --i) {
    lines.push_back(std::string(kComments[pick(std::size(kComments))]) + "<br />");
  }
  lines.push_back("[/COMMENTS]");
  if (additions) AddWhatAUserAdds(random, lines);
  lines.push_back("[/SRML]");

  // About one file in two hundred is no reading the journal can use.
  if (pick(200) == 0) {
    switch (pick(3)) {
      case 0:
        file = "notes " + std::to_string(index) + ".txt";
        return {"Ideas for next week", "call Anna"};
      case 1:
        *(std::find(lines.begin(), lines.end(), "[CARDS]") + 1) = "many";
        break;
      default:  // more cards counted than the file holds
        *(std::find(lines.begin(), lines.end(), "[CARDS]") + 1) = std::to_string(spread.cards + 2);
        break;
    }
  }
  return lines;
}

// What another program (a sync tool) does between two showings of a journal, in turn: `path`
// written as a reading with what a user adds on even turns, removed on odd ones.
inline void AddOrRemoveInTurn(std::mt19937& random, int turn, const std::string& path) {
  if (turn % 2 == 0) {
    std::string ignored;
    std::ofstream(path, std::ios::binary)
        << JoinLines(RealisticReading(random, turn, ignored, true));
  } else {
    std::filesystem::remove(path);
  }
}

}  // namespace sibylon::bench
