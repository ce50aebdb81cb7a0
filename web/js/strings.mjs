// The string tables of the player's locale, fetched at start: the browser's preferred languages
// in order, then English. Each file holds {"StringLocalizationTable": {key: text}}; the page's
// own labels read that table.

const TableName = 'StringLocalizationTable';

export async function loadStrings({ languages = navigator.languages || [navigator.language], base = 'content/strings/' } = {}) {
  const wanted = [];
  for (const language of languages) {
    if (!language) continue;
    const primary = language.toLowerCase().split('-')[0];
    if (!wanted.includes(primary)) wanted.push(primary);
  }
  if (!wanted.includes('en')) wanted.push('en');
  for (const locale of wanted) {
    try {
      const response = await fetch(`${base}${locale}.json`);
      if (!response.ok) continue;
      const text = await response.text();
      const tables = JSON.parse(text);
      const table = tables && tables[TableName];
      if (table && typeof table === 'object') return makeTexts(locale, table, text);
    } catch (error) {
      console.warn(`[strings] ${locale}: ${error.message || error}`);
    }
  }
  console.error('[strings] no string table could be loaded; showing keys');
  return makeTexts('en', {}, '{}');
}

function makeTexts(locale, table, source) {
  return {
    locale,
    table,
    // The file as fetched, for the game's own tables.
    source,
    get(key, fallback = key) {
      const text = table[key];
      return typeof text === 'string' ? text : fallback;
    },
  };
}
