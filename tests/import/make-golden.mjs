// SPDX-License-Identifier: MIT
// Makes the golden copies of the public Access files with an independent Jet reader
// (npm mdb-reader), so the converter's output can be checked value by value.
//
//   mkdir /tmp/golden-maker && cd /tmp/golden-maker && npm init -y && npm install mdb-reader
//   NODE_PATH=/tmp/golden-maker/node_modules node tests/import/make-golden.mjs \
//       tests/import/data tests/import/golden
//
// Value forms, the same as the converter writes them: null; integers and bools (0/1) and
// floating-point numbers as JSON numbers; currency as exact decimal text with four places;
// dates as "YYYY-MM-DDTHH:MM:SS"; text as stored; OLE and binary as {size, sha256}.
import { createRequire } from "node:module";
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync, readdirSync } from "node:fs";
import { join, basename } from "node:path";
import { pathToFileURL } from "node:url";

const require = createRequire(join(process.env.NODE_PATH || process.cwd(), "x.js"));
const MDBReader = (await import(pathToFileURL(require.resolve("mdb-reader")).href)).default;

const [source, target] = process.argv.slice(2);
if (!source || !target) {
    console.error("usage: make-golden.mjs ACCESS_FOLDER GOLDEN_FOLDER");
    process.exit(2);
}

const pad = (n, w) => String(n).padStart(w, "0");

// mdb-reader turns the stored number into a Date as if time ran on linearly below day 0;
// the stored number's fraction is the time forward from midnight even when its day part
// is negative, so take the number back and decode it by that rule.
function dateText(date) {
    const stored = date.getTime() / 86400000 + 25569;
    const day = Math.trunc(stored);
    let seconds = Math.round(Math.abs(stored - day) * 86400);
    let days = day;
    if (seconds >= 86400) {
        // Rounded up to the next midnight, which lies forward in time.
        seconds -= 86400;
        days += 1;
    }
    const civil = new Date(Date.UTC(1899, 11, 30) + days * 86400000);
    const year = civil.getUTCFullYear();
    return `${pad(year, 4)}-${pad(civil.getUTCMonth() + 1, 2)}-${pad(civil.getUTCDate(), 2)}T` +
        `${pad(Math.floor(seconds / 3600), 2)}:${pad(Math.floor(seconds / 60) % 60, 2)}:${pad(seconds % 60, 2)}`;
}

function valueOf(type, value) {
    if (value === null || value === undefined) return null;
    switch (type) {
    case "boolean": return value ? 1 : 0;
    case "datetime": return dateText(value);
    case "ole":
    case "binary":
        return { size: value.length, sha256: createHash("sha256").update(value).digest("hex") };
    default:
        return value;
    }
}

for (const file of readdirSync(source).filter(f => /\.(mdb|accdb)$/i.test(f)).sort()) {
    const reader = new MDBReader(readFileSync(join(source, file)));
    const tables = [];
    for (const name of reader.getTableNames()) {
        const table = reader.getTable(name);
        const columns = table.getColumns().map(c => ({ name: c.name, type: c.type }));
        const rows = table.getData().map(row => columns.map(c => valueOf(c.type, row[c.name])));
        tables.push({ name, columns, rowCount: rows.length, rows });
    }
    const out = join(target, basename(file) + ".json");
    writeFileSync(out, JSON.stringify({ file, tables }, null, 1) + "\n");
    console.log(`${out}: ${tables.map(t => `${t.name} ${t.rowCount}`).join(", ")}`);
}
