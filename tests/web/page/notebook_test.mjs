// The notebook on the page, as a pupil and a teacher use it: problems added, computed, kept
// over a reload, saved, opened again and printed; and files going both ways between the page
// and the desktop's ravlo-cli. The engine's answers are the engine's tests' business; here
// the desktop program is the reference.
// node --test tests/web/page/notebook_test.mjs
//   (RAVLO_SITE: build-web/site; RAVLO_DESKTOP_CLI: the desktop's ravlo-cli)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launch, openPage, ready, startSite } from './browser.mjs';

const SITE = resolve(process.env.RAVLO_SITE ?? 'build-web/site');
const CLI = resolve(process.env.RAVLO_DESKTOP_CLI ?? 'build/bin/ravlo-cli');
const dir = mkdtempSync(join(tmpdir(), 'ravlo-notebook-'));
let browser;
let site;

before(async () => {
  browser = await launch();
  site = await startSite(SITE);
});
after(async () => {
  await browser?.close();
  site?.server.close();
});

// The browser's own file dialogs cannot be driven headless: the page takes its fallbacks
// (a file input, a download); printing only records that it was asked for.
async function notebookPage() {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, acceptDownloads: true });
  await context.addInitScript(() => {
    delete window.showOpenFilePicker;
    delete window.showSaveFilePicker;
    window.print = () => { window.printed = (window.printed ?? 0) + 1; };
  });
  const page = await openPage(context, site.url);
  return { context, page };
}

const state = (page) => page.evaluate(() => window.ravloPage.notebook.state());
const answer = (page, value) => page.click(`#question-buttons button[value="${value}"]`);
// The page answers a round after the click: wait for the problems to be these.
const problemsBecome = (page, problems) => page.waitForFunction(
  (p) => JSON.stringify(window.ravloPage.notebook.state().problems) === p, JSON.stringify(problems));
const box = (page, command, group = '') =>
  page.locator(`#notebook-box ${group} button[data-command="${command}"]`).first().click();

async function openNotebook(page) {
  await page.locator('#keypad button', { hasText: 'ﾉｰﾄ' }).click();
  await page.waitForSelector('#notebook:not([hidden])');
}

// Saves through the page's name question (no file yet, or ファイルを別名保存).
async function saveAs(page, name, fromMenu = false) {
  const download = page.waitForEvent('download');
  if (fromMenu) {
    await page.click('.note-menu > button:has-text("ファイル")');
    await page.click('[data-command="SaveAs"]');
  } else {
    await box(page, 'Save');
  }
  await page.fill('#question-field', name);
  await answer(page, 'ok');
  const file = join(dir, (await download).suggestedFilename());
  await (await download).saveAs(file);
  return file;
}

async function dropFile(page, name, bytes) {
  await page.evaluate(([n, b]) => {
    const t = new DataTransfer();
    t.items.add(new File([new Uint8Array(b)], n));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: t, bubbles: true, cancelable: true }));
  }, [name, [...bytes]]);
}

const desktop = (...args) => execFileSync(CLI, args, { encoding: 'utf8' });
// The text of a PDF's pages without blanks, so that two renderers' runs compare.
const pdfPages = (file) => execFileSync('pdftotext', ['-raw', file, '-'], { encoding: 'utf8' })
  .split('\f').map((p) => p.replace(/\s+/g, '')).filter((p) => p.length > 0);

test('three problems computed, kept over a reload, saved, opened again and printed', async () => {
  const { context, page } = await notebookPage();
  await openNotebook(page);
  await page.click('button:has-text("式操作")');
  await page.click('[data-command="EditAll"]');
  await page.fill('.note-editor-text', '3b2+1=\n5b3*2=\n2x+3=7');
  await page.click('button:has-text("反映終了")');
  await answer(page, 'yes');
  await box(page, 'ComputeAll', 'fieldset:nth-of-type(3)');
  await answer(page, 'ok');
  const computed = ['3b2+1=1k3b2&1k3b2', '5b3*2=1k5b1&1k5b1', '2x+3=7&x＝2'];
  await problemsBecome(page, computed);

  // Leaving with changes that are in no file asks first; the kept copy is there all the same.
  const leaving = new Promise((resolve) => page.once('dialog', (d) => { resolve(d.type()); d.accept(); }));
  await page.reload();
  assert.equal(await leaving, 'beforeunload');
  await answer(page, 'yes');
  await ready(page);
  await problemsBecome(page, computed);
  assert.equal((await state(page)).changed, true);

  const saved = await saveAs(page, 'renshuu');
  assert.match(saved, /renshuu\.siki$/);
  assert.equal(readFileSync(saved, 'latin1'), `${computed.slice(0, 2).join('\r\n')}\r\n2x+3=7&x\x81\x812\r\n`);
  assert.equal((await state(page)).changed, false);

  const chooser = page.waitForEvent('filechooser');
  await box(page, 'Open');
  await (await chooser).setFiles(saved);
  await page.waitForFunction(() => window.ravloPage.notebook.state().fileName === 'renshuu.siki');
  assert.deepEqual((await state(page)).problems, computed);

  await box(page, 'Print');
  await page.click('.print-dialog label:has-text("問題と解答ページ")');
  await page.click('.print-dialog button:has-text("印刷")');
  await page.waitForFunction(() => window.printed === 1);
  const pdf = join(dir, 'page.pdf');
  await page.pdf({ path: pdf, preferCSSPageSize: true });
  const desktopPdf = join(dir, 'desktop.pdf');
  desktop('notebook', 'print', '--worksheet', saved, '-o', desktopPdf);
  const ours = pdfPages(pdf);
  const theirs = pdfPages(desktopPdf);
  assert.equal(ours.length, theirs.length);
  // The answer key, answer by answer, as the desktop prints it.
  assert.equal(ours.at(-1), theirs.at(-1));
  await context.close();
});

// The hand-made code-page-932 notebook of the desktop's round-trip test: a title, answered,
// unanswered, a solved equation with "＝", a ratio and a line longer than 128 bytes.
function handMade() {
  let long = '2b1';
  for (let d = 3; d <= 36; d++) long += `+${d}b1`;
  const text = '#\x95\xaa\x90\x94\x82\xcc\x97\xfb\x8fK\r\n3b2+1=1k3b2&1k3b2\r\n5b3*2=\r\n' +
    `2x+3=7&x\x81\x812\r\n4:6=\r\n${long}=\r\n`;
  return Buffer.from(text, 'latin1');
}

test('the desktop and the page read and write each other\'s code-page-932 notebooks', async () => {
  const original = join(dir, 'hand.siki');
  writeFileSync(original, handMade());
  const byDesktop = join(dir, 'by-desktop.siki');
  desktop('notebook', 'compute', original, '-o', byDesktop);

  const { context, page } = await notebookPage();
  await openNotebook(page);
  await dropFile(page, 'hand.siki', handMade());
  await page.waitForFunction(() => window.ravloPage.notebook.state().fileName === 'hand.siki');
  const opened = await state(page);
  assert.equal(opened.title, '分数の練習');
  assert.equal(opened.problems.length, 5);
  await box(page, 'ComputeAll', 'fieldset:nth-of-type(3)');
  await answer(page, 'ok');
  await page.waitForFunction(() => window.ravloPage.notebook.state().problems[1].includes('&'));
  const byPage = await saveAs(page, 'by-page.siki', true);
  // The same problems computed the same way, written the same way.
  assert.deepEqual(readFileSync(byPage), readFileSync(byDesktop));
  // And the desktop reads the page's file as it wrote it.
  const again = join(dir, 'again.siki');
  desktop('notebook', 'compute', byPage, '-o', again);
  assert.deepEqual(readFileSync(again), readFileSync(byPage));
  await context.close();
});

test('式を追加 opens the expression editor on a new problem, and its compute writes it there', async () => {
  const { context, page } = await notebookPage();
  await openNotebook(page);
  await box(page, 'AddNew');
  await page.locator('#tool-editor input').waitFor();
  await page.keyboard.type('5b3*3');
  await page.keyboard.press('Control+Enter');
  await problemsBecome(page, ['5b3*3=1k5b4&1k5b4']);
  const kept = await state(page);
  assert.equal(kept.selected, 1);
  assert.equal(kept.changed, true);
  await context.close();
});

test('問題を作る makes the same sheet as the desktop\'s generator, and a refusal keeps the form', async () => {
  const { context, page } = await notebookPage();
  await openNotebook(page);
  await page.click('.note-menu > button:has-text("式操作")');
  await page.click('[data-command="Generate"]');
  const form = page.locator('.generate-dialog');
  assert.match(await form.locator('select option').first().textContent(), /^小3/);
  await form.locator('input').nth(0).fill('0');
  await form.locator('input').nth(4).fill('42');
  await form.locator('button:has-text("OK")').click();
  await page.locator('#message-box button').click();
  assert.equal(await form.isVisible(), true);
  await form.locator('input').nth(0).fill('6');
  await form.locator('button:has-text("OK")').click();
  await page.waitForFunction(() => window.ravloPage.notebook.state().problems.length === 6);
  const sheet = join(dir, 'generated.siki');
  desktop('notebook', 'generate', '--grade', '3', '--count', '6', '--seed', '42', '-o', sheet);
  const lines = readFileSync(sheet, 'latin1').split('\r\n').filter((l) => l && !l.startsWith('#'));
  assert.deepEqual((await state(page)).problems, lines);
  assert.match((await state(page)).title, /42-01$/);
  await context.close();
});
