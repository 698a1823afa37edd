// The page in Debian's chromium: first paint of the calculation screen after a reload served
// by the service worker (target under 1 s), and a key's way from the keydown event through the
// engine to the repainted canvas (target under 16 ms); the notebook's compute-all of 50
// problems (target under 5 ms) and its paint of the 50 (target under 30 ms).
// `make bench-web-page`.
import { resolve } from 'node:path';
import { launch, startSite, ready } from '../tests/web/page/browser.mjs';

const SITE = resolve(process.argv[2] ?? 'build-web/site');
const RELOADS = 15;
const ROUNDS = 20;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const p95 = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length * 0.95)];
const fmt = (x) => x.toFixed(2);

const browser = await launch();
const site = await startSite(SITE);
try {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const page = await context.newPage();
  await page.goto(site.url);
  await ready(page);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    }
  });

  const firstPaint = [];
  for (let i = 0; i < RELOADS; i++) {
    await page.reload();
    await ready(page);
    firstPaint.push(await page.evaluate(() => performance.getEntriesByName('ravlo-first-paint')[0].startTime));
  }

  // Typing a question, "=", and a worked solution: each key timed from its keydown event to the
  // end of the canvas's repaint.
  const keys = await page.evaluate((rounds) => {
    const { screen } = window.ravloPage;
    const press = (key, extra = {}) => {
      const t0 = performance.now();
      document.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...extra }));
      screen.paintNow();
      return performance.now() - t0;
    };
    const typed = [];
    const equals = [];
    const process = [];
    for (let r = 0; r < rounds; r++) {
      press('Delete');
      for (const k of '1k3b2+2k5b4*(7b3-1b6)') typed.push(press(k));
      equals.push(press('='));
      press('F5');
      press('Delete');
      for (const k of '3b2+1k5b4') press(k);
      process.push(press('='));
      press('F5');
    }
    return { typed, equals, process };
  }, ROUNDS);

  // A full notebook: fractions, mixed numbers, brackets, equations and ratios.
  const notebook = await page.evaluate((rounds) => {
    const { notebook: page } = window.ravloPage;
    const nw = page.window;
    const lines = [];
    for (let i = 1; i <= 50; i++) {
      if (i % 5 === 0) lines.push(`${i % 7 + 2}x+${i}=${3 * i}`);
      else if (i % 7 === 0) lines.push(`${i}:${i + 6}=`);
      else lines.push(`${i % 9 + 1}k${i % 7 + 2}b${i % 5 + 1}+${i % 11 + 2}b${i % 3 + 1}*(${i % 4 + 5}b${i % 6 + 1}-1b${i % 8 + 2})=`);
    }
    page.show();
    const name = nw.putFile('bench.siki', new TextEncoder().encode(`${lines.join('\r\n')}\r\n`));
    // The screen's last line became the page's problem: not saved, then the file.
    nw.command('Open', nw.state().changed ? ['no', name] : [name]);
    window.ravloPage.session.refresh();
    const compute = [];
    const paint = [];
    for (let r = 0; r < rounds; r++) {
      const t0 = performance.now();
      nw.command('ComputeAll', ['ok']);
      compute.push(performance.now() - t0);
      const t1 = performance.now();
      page.paintNow();
      paint.push(performance.now() - t1);
    }
    return { compute, paint, problems: nw.state().problems.filter((p) => p.includes("&")).length, count: nw.state().problems.length };
  }, ROUNDS);

  console.log(`First paint after a reload from the service worker (${RELOADS} reloads): ` +
    `median ${fmt(median(firstPaint))} ms, worst ${fmt(Math.max(...firstPaint))} ms (target < 1000 ms)`);
  for (const [name, xs] of [['typed key', keys.typed], ['"=" computed', keys.equals],
    ['"=" with the worked solution', keys.process]]) {
    console.log(`Key to repainted screen, ${name} (${xs.length}): median ${fmt(median(xs))} ms, ` +
      `95th percentile ${fmt(p95(xs))} ms, worst ${fmt(Math.max(...xs))} ms (target < 16 ms)`);
  }
  console.log(`Notebook of 50 problems (${notebook.problems} of ${notebook.count} answered): compute all median ` +
    `${fmt(median(notebook.compute))} ms, worst ${fmt(Math.max(...notebook.compute))} ms (target < 5 ms); ` +
    `paint median ${fmt(median(notebook.paint))} ms, worst ${fmt(Math.max(...notebook.paint))} ms (target < 30 ms)`);
  await context.close();
} finally {
  await browser.close();
  site.server.close();
}
