#!/usr/bin/env node
// Screenshots of the web page for the docs: `node scripts/web-screenshots.mjs [site] [docs]`.
import { execFileSync } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launch, openPage, startSite } from '../tests/web/page/browser.mjs';

const site = resolve(process.argv[2] ?? 'build-web/site');
const docs = resolve(process.argv[3] ?? 'docs');
const shots = [
  { file: 'web-1366x768.png', viewport: { width: 1366, height: 768 }, keys: ['3b2+1='] },
  { file: 'web-1024x768-landscape.png', viewport: { width: 1024, height: 768 }, keys: ['F5', '1k3b2+2k4b1='] },
  { file: 'web-768x1024-portrait.png', viewport: { width: 768, height: 1024 }, keys: ['2*x+3=7', 'Control+q'] },
];

const browser = await launch();
const { server, url } = await startSite(site);
try {
  for (const shot of shots) {
    const context = await browser.newContext({ viewport: shot.viewport, hasTouch: true });
    const page = await openPage(context, url);
    for (const k of shot.keys) {
      if (/^(F\d+|Control\+\w)$/.test(k)) await page.keyboard.press(k);
      else await page.keyboard.type(k);
    }
    await page.waitForTimeout(150);
    await page.screenshot({ path: `${docs}/${shot.file}` });
    console.log(`${docs}/${shot.file}`);
    await context.close();
  }
  await notebookShots();
  await toolShot();
} finally {
  await browser.close();
  server.close();
}

// The notebook with a worksheet's problems, problem 2 selected, on a Chromebook and a tablet,
// and the answer key of its print as a PDF page.
async function notebookShots() {
  const text = '#\x95\xaa\x90\x94\x82\xcc\x97\xfb\x8fK\r\n3b2+1=1k3b2&1k3b2\r\n5b3*2=\r\n' +
    '2x+3=7&x\x81\x812\r\n4:6=\r\n1k3b1+2k4b3-5b1=\r\n';
  for (const [file, viewport] of [['web-notebook-1366x768.png', { width: 1366, height: 768 }],
    ['web-notebook-820x1180.png', { width: 820, height: 1180 }]]) {
    const context = await browser.newContext({ viewport, hasTouch: true });
    await context.addInitScript(() => { window.print = () => {}; });
    const page = await openPage(context, url);
    await page.locator('#keypad button', { hasText: 'ﾉｰﾄ' }).click();
    await page.evaluate((b) => {
      const t = new DataTransfer();
      t.items.add(new File([new Uint8Array(b)], 'renshuu.siki'));
      document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: t, bubbles: true }));
    }, [...Buffer.from(text, 'latin1')]);
    await page.waitForFunction(() => window.ravloPage.notebook.state().problems.length === 5);
    const r = await page.locator('#notebook-page').boundingBox();
    await page.mouse.click(r.x + 150, r.y + 180);
    await page.waitForTimeout(150);
    await page.screenshot({ path: `${docs}/${file}` });
    console.log(`${docs}/${file}`);
    if (viewport.width > 1000) {
      await page.click('#notebook-box button[data-command="Print"]');
      await page.click('.print-dialog label:has-text("問題と解答ページ")');
      await page.click('.print-dialog button:has-text("印刷")');
      const pdf = join(mkdtempSync(join(tmpdir(), 'ravlo-shot-')), 'print.pdf');
      await page.waitForTimeout(150);
      await page.pdf({ path: pdf, preferCSSPageSize: true });
      execFileSync('pdftoppm', ['-png', '-r', '50', '-f', '2', '-l', '2', '-singlefile', pdf,
        `${docs}/web-notebook-print`]);
      console.log(`${docs}/web-notebook-print.png`);
    }
    await context.close();
  }
}

// The expression editor with the memo and the constants box beside it.
async function toolShot() {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, hasTouch: true });
  const page = await openPage(context, url);
  await page.keyboard.press('Alt+e');
  await page.locator('#tool-editor').waitFor();
  await page.keyboard.type('1k3b2+2*pai');
  await page.keyboard.press('Control+Enter');
  await page.click('#toolbar button:has-text("ﾒﾓ")');
  await page.click('#toolbar button:has-text("定数")');
  await page.waitForTimeout(150);
  await page.screenshot({ path: `${docs}/web-tools-1366x768.png` });
  console.log(`${docs}/web-tools-1366x768.png`);
  await context.close();
}
