#pragma once

namespace Tools {

// The tables the dashboard reads, kept up to date by triggers as events are stored, so a
// dashboard over millions of events reads a few small tables. Plain SQL: the same schema and
// queries run on any store that can hold the events table.
//   devices(device_id, first_day, lang)            one row a player, the day first seen
//   player_days(device_id, day, lang, sessions, max_level)  one row a player and active day
//   level_days(day, lang, level, starts, completes, fails, exits, hints)
//   name_days(day, lang, name, count, revenue)     events and revenue by name and day
// day is the event's UTC date (yyyy-mm-dd); lang the content language of its level id
// ("en_0012" -> "en"); level its "level_number".
extern const char* const DashboardSchemaSql;

// Fills the tables from the events already stored (a store made before they existed).
extern const char* const DashboardRebuildSql;

} // namespace Tools
