// What the browser tests know of the game's screens: points of the menus, the records sheet, play's
// panel and the name entry, with their colours as the pictures have them; and what the page keeps
// in the browser's storage.
// Points of the 640x480 screens.
export const menuItems = [
  ['Новая игра', 560, 152, [90, 186, 49]],
  ['Рекорды', 560, 202, [247, 182, 41]],
  ['Помощь', 560, 252, [57, 178, 222]],
  ['Об игре', 560, 302, [156, 101, 222]],
  ['Выход', 560, 352, [231, 85, 82]],
];
// The awning's red and cream stripes, clear of the pointer's corner.
export const awning = [[500, 20, [239, 52, 57]], [540, 20, [255, 243, 206]]];
// The records sheet's orange title bar, left and right of its word.
export const recordsSheet = [[330, 95, [255, 211, 115]], [580, 95, [255, 211, 115]]];
// The first row's name: the table's column of names from 350, rows 23 pixels apart from 123.
export const firstName = [350, 123, 165, 23];
// Play's panel (800x600): its light box at 400, 540.
export const panel = [400, 540, [255, 239, 206]];

export const showsAll = (picture, points) => points.every(([x, y, colour]) => picture.shows(x, y, colour));
export const menuShown = (picture) => showsAll(picture, [...menuItems.map((item) => item.slice(1)), ...awning]);
export const recordsShown = (picture) => showsAll(picture, [...recordsSheet, ...awning]);

// The name entry's edit box, wherever it is: a white bar some 250 pixels wide and 20 high; rows
// with a white run 150 to 330 pixels long starting at about one place, ten of them running. Gives
// the white bar's left, top and width (as far as its tenth row), or null.
export function nameEntryShown(picture) {
  let rows = 0, start = -1;
  for (let y = 0; y < picture.height; ++y) {
    let best = null, length = 0;
    for (let x = 0, run = 0; x <= picture.width; ++x) {
      const white = x < picture.width && picture.pixel(x, y).every((v) => v >= 240);
      if (white) ++run;
      else {
        if (run >= 150 && run <= 330) best = x - run, length = run;
        run = 0;
      }
    }
    if (best !== null && (rows === 0 || Math.abs(best - start) <= 3)) {
      rows += 1;
      start = best;
      if (rows >= 10) return { x: best, y: y - 9, width: length };
    } else rows = best === null ? 0 : 1, start = best ?? -1;
  }
  return null;
}

// Whether any file kept in the page's IndexedDB (where the game's records folder is mounted) holds
// the name, in the records table's own code page (windows-1251) or in UTF-8; gives where.
export function storedName(page, name) {
  return page.evaluate(async (wanted) => {
    const decoders = ['windows-1251', 'utf-8'].map((code) => new TextDecoder(code));
    // IDBFS keeps a file as { timestamp, mode, contents }, its contents any typed array.
    const holds = (value) => {
      const data = value?.contents;
      return ArrayBuffer.isView(data) && decoders.some((decoder) => decoder.decode(data).includes(wanted));
    };
    const request = (r) => new Promise((resolve, reject) => { r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error); });
    for (const { name } of await indexedDB.databases()) {
      const db = await request(indexedDB.open(name));
      try {
        for (const store of db.objectStoreNames) {
          const values = await request(db.transaction(store).objectStore(store).getAll());
          if (values.some(holds)) return `${name} (${store})`;
        }
      } finally {
        db.close();
      }
    }
    return null;
  }, name);
}

// What the page's IndexedDB holds, database by database, for a failure's report.
export function storedFiles(page) {
  return page.evaluate(async () => {
    const request = (r) => new Promise((resolve, reject) => { r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error); });
    const seen = [];
    for (const { name } of await indexedDB.databases()) {
      const db = await request(indexedDB.open(name));
      for (const store of db.objectStoreNames) {
        const keys = await request(db.transaction(store).objectStore(store).getAllKeys());
        const values = await request(db.transaction(store).objectStore(store).getAll());
        const text = (value) => {
          const data = value?.contents;
          if (!ArrayBuffer.isView(data)) return Object.prototype.toString.call(data);
          return JSON.stringify(new TextDecoder('windows-1251').decode(data).slice(0, 120));
        };
        seen.push(`${name} (${store}): ${keys.map((key, i) => `${key} ${text(values[i])}`).join(', ')}`);
      }
      db.close();
    }
    return seen.join('; ') || 'nothing';
  });
}


// Play's quit question (800x600): its purple panel across the top, left of its buttons; "нет" in
// the middle of its button.
export const quitQuestion = [[200, 60, [74, 44, 140]], [340, 80, [66, 36, 132]]];
export const quitNo = [550, 70];
