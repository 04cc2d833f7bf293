/*
 * Holds the SQL that keeps daily summary tables in step with the raw events, so the dashboard
 * reads small totals instead of scanning events. A trigger adds each inserted event to the totals
 * by device, level and event name. The rebuild script empties those tables and inserts the events
 * again, so it needs the schema and its trigger in place first.
 */
#include "tools/content-server/DashboardSchema.h"

namespace Tools {

// The event names the figures count.
#define QX_SESSION "'game_complete_load'"
// Continuing a level counts as a start. The list is pasted into the SQL after IN by joining
// neighbouring string literals, hence its own brackets.
#define QX_STARTS "('game_start_level','game_continue_level')"

// Needs an existing events table. Events without a device or with a utc shorter than a day are
// skipped. The language is the first two characters of level_id, and the first one known for a row
// stays. Comparisons give 1 or 0, so they add up as counts. max() of two values is NULL if either
// is, which is why both sides go through coalesce.
const char* const DashboardSchemaSql =
    R"sql(
CREATE TABLE IF NOT EXISTS devices(device_id TEXT PRIMARY KEY, first_day TEXT NOT NULL, lang TEXT) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS player_days(device_id TEXT NOT NULL, day TEXT NOT NULL, lang TEXT,
  sessions INTEGER NOT NULL DEFAULT 0, max_level INTEGER, PRIMARY KEY(device_id, day)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS player_days_by_day ON player_days(day, lang, sessions, max_level, device_id);
CREATE TABLE IF NOT EXISTS level_days(day TEXT NOT NULL, lang TEXT NOT NULL, level INTEGER NOT NULL,
  starts INTEGER NOT NULL DEFAULT 0, completes INTEGER NOT NULL DEFAULT 0, fails INTEGER NOT NULL DEFAULT 0,
  exits INTEGER NOT NULL DEFAULT 0, hints INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(day, lang, level));
CREATE TABLE IF NOT EXISTS name_days(day TEXT NOT NULL, lang TEXT NOT NULL, name TEXT NOT NULL,
  count INTEGER NOT NULL DEFAULT 0, revenue REAL NOT NULL DEFAULT 0, PRIMARY KEY(day, lang, name));
CREATE TABLE IF NOT EXISTS dashboard_meta(version INTEGER NOT NULL);

CREATE TRIGGER IF NOT EXISTS events_dashboard AFTER INSERT ON events
WHEN NEW.device_id <> '' AND length(NEW.utc) >= 10
BEGIN
  INSERT INTO devices(device_id, first_day, lang)
    VALUES(NEW.device_id, substr(NEW.utc, 1, 10), substr(json_extract(NEW.params, '$.level_id'), 1, 2))
    ON CONFLICT(device_id) DO UPDATE SET first_day = min(first_day, excluded.first_day),
      lang = coalesce(lang, excluded.lang);
  INSERT INTO player_days(device_id, day, lang, sessions, max_level)
    VALUES(NEW.device_id, substr(NEW.utc, 1, 10), substr(json_extract(NEW.params, '$.level_id'), 1, 2),
           NEW.name = )sql" QX_SESSION R"sql(,
           CASE WHEN NEW.name IN )sql" QX_STARTS
    R"sql( THEN CAST(json_extract(NEW.params, '$.level_number') AS INTEGER) END)
    ON CONFLICT(device_id, day) DO UPDATE SET sessions = sessions + excluded.sessions,
      max_level = max(coalesce(max_level, excluded.max_level), coalesce(excluded.max_level, max_level)),
      lang = coalesce(lang, excluded.lang);
  INSERT INTO level_days(day, lang, level, starts, completes, fails, exits, hints)
    SELECT substr(NEW.utc, 1, 10), substr(json_extract(NEW.params, '$.level_id'), 1, 2),
           CAST(json_extract(NEW.params, '$.level_number') AS INTEGER),
           NEW.name IN )sql" QX_STARTS R"sql(, NEW.name = 'game_complete_level', NEW.name = 'game_fail_level',
           NEW.name = 'game_exit_level', NEW.name = 'game_hint_used'
    WHERE json_extract(NEW.params, '$.level_number') IS NOT NULL AND json_extract(NEW.params, '$.level_id') IS NOT NULL
    ON CONFLICT(day, lang, level) DO UPDATE SET starts = starts + excluded.starts,
      completes = completes + excluded.completes, fails = fails + excluded.fails,
      exits = exits + excluded.exits, hints = hints + excluded.hints;
  INSERT INTO name_days(day, lang, name, count, revenue)
    VALUES(substr(NEW.utc, 1, 10), coalesce(substr(json_extract(NEW.params, '$.level_id'), 1, 2), ''), NEW.name, 1,
           CASE WHEN NEW.name = 'ad_impression_show_max' AND typeof(json_extract(NEW.params, '$.revenue')) IN ('integer', 'real')
                THEN max(0, json_extract(NEW.params, '$.revenue')) ELSE 0 END)
    ON CONFLICT(day, lang, name) DO UPDATE SET count = count + 1, revenue = revenue + excluded.revenue;
END;
)sql";

// Deleting the events and inserting them back fires the trigger for each, in their old order,
// which matters because the first language seen wins. The script opens no transaction itself, so
// run it inside one: after the delete, the events exist only in a temporary table that vanishes
// with the connection.
const char* const DashboardRebuildSql = R"sql(
DELETE FROM devices; DELETE FROM player_days; DELETE FROM level_days; DELETE FROM name_days;
CREATE TEMP TABLE replay AS SELECT * FROM events;
DELETE FROM events;
INSERT INTO events SELECT * FROM replay ORDER BY rowid;
DROP TABLE replay;
DELETE FROM dashboard_meta;
INSERT INTO dashboard_meta(version) VALUES(1);
)sql";

#undef QX_SESSION
#undef QX_STARTS

} // namespace Tools
