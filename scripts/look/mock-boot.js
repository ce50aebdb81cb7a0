// Loads the game's page as it stands, without the game, and lets mock.mjs fill it the way the
// renderer would, with made-up values, so that its look can be judged. Not shipped.
(async () => {
  const page = await (await fetch('/web/index.html')).text();
  const close = '</' + 'script>';
  const withBase = page
    .replace('<head>', '<head><base href="/web/">')
    .replace('<script type="module" src="js/main.mjs">' + close, '')
    .replace('</body>', '<script type="module" src="/scripts/look/mock.mjs">' + close + '</body>');
  document.open();
  document.write(withBase);
  document.close();
})();
