// The one place the page meets its text editor library: a plain-text editor that draws only the
// lines in view, so a text of a million lines types as fast as a short one.
import { defaultKeymap, history, historyKeymap, insertNewline } from '@codemirror/commands';
import { Annotation, Compartment, EditorState, type Extension } from '@codemirror/state';
import { EditorView, keymap, placeholder as placeholderText } from '@codemirror/view';
import { useEffect, useRef } from 'react';
import { knowDocumentString, type TextDocument } from './textDocument';

/** How the box looks beside the fields around it. */
export interface PlainTextEditorLook {
  /** Space between the border and the text, on every side (a CSS length). */
  padding: string;
  placeholderColor: string;
  /**
   * True: long lines wrap, as in a text area. False: a long line scrolls sideways; only the
   * placeholder of an empty editor wraps, inside the box instead of running out of it.
   */
  wrapLines: boolean;
}

interface Props {
  id: string;
  labelId: string;
  placeholder: string;
  /** Rows shown; the rest scrolls. */
  rows: number;
  look: PlainTextEditorLook;
  value: TextDocument;
  /**
   * Every edit by the user, with the new document (no string is made: that costs 0.1 s at 1M lines);
   * pasted: the edit was a paste or a drop, one edit rather than typing.
   */
  onChange: (doc: TextDocument, pasted: boolean) => void;
  /** True when a document of this many lines and characters would be refused; the edit is then dropped. */
  refusesSize?: (lines: number, chars: number) => boolean;
  onRefused?: () => void;
}

/** The fewest lines a text makes in the editor: "\r\n" and a lone "\r" break lines too. */
function leastLineCount(text: string): number {
  let lines = 1;
  for (let at = text.indexOf('\n'); at !== -1; at = text.indexOf('\n', at + 1)) lines++;
  return lines;
}

/** Marks the replacement of the document by a new value from outside. */
const fromValue = Annotation.define<boolean>();

const placeholderWrapping = new Compartment();
const wrappingWhileEmpty = (doc: TextDocument) => (doc.length === 0 ? EditorView.lineWrapping : []);

// 0.75rem type on 1rem lines, as the other entry fields. One theme per look for the page's life:
// each theme made puts its rules into the document's style sheet for good, so a theme made per
// mount added rules at every visit of a view with an editor.
const looks = new Map<string, Extension>();
function lookOf(rows: number, { padding, placeholderColor }: PlainTextEditorLook): Extension {
  const key = `${rows}|${padding}|${placeholderColor}`;
  let theme = looks.get(key);
  if (!theme) {
    theme = EditorView.theme({
      '&': { height: `calc(${rows}rem + 2 * ${padding})`, fontSize: '0.75rem' },
      '&.cm-focused': { outline: 'none' },
      '.cm-scroller': { fontFamily: 'inherit', lineHeight: '1rem' },
      '.cm-content': { padding: `${padding} 0`, caretColor: 'currentColor' },
      '.cm-line': { padding: `0 ${padding}` },
      '.cm-placeholder': { color: placeholderColor },
      '.cm-cursor': { borderLeftColor: 'currentColor' },
    });
    looks.set(key, theme);
  }
  return theme;
}

/** Lines wrap from the start, or only while the editor is empty (for the placeholder). */
function lineWrappingOf(doc: TextDocument, wrapLines: boolean): Extension {
  if (wrapLines) return EditorView.lineWrapping;
  return [
    placeholderWrapping.of(wrappingWhileEmpty(doc)),
    EditorState.transactionExtender.of((tr) =>
      tr.docChanged && (tr.startState.doc.length === 0) !== (tr.newDoc.length === 0)
        ? { effects: placeholderWrapping.reconfigure(wrappingWhileEmpty(tr.newDoc)) }
        : null,
    ),
  ];
}

export function PlainTextEditor({
  id,
  labelId,
  placeholder,
  rows,
  look,
  value,
  onChange,
  refusesSize,
  onRefused,
}: Props) {
  const hostRef = useRef<HTMLDivElement>(null);
  const viewRef = useRef<EditorView | null>(null);
  const shownValueRef = useRef(value);
  const callbacksRef = useRef({ onChange, refusesSize, onRefused });
  /** The text of the paste the editor is taking, until its edit arrives. */
  const pastedTextRef = useRef<string | null>(null);
  callbacksRef.current = { onChange, refusesSize, onRefused };

  useEffect(() => {
    const view = new EditorView({
      parent: hostRef.current!,
      state: EditorState.create({
        doc: shownValueRef.current,
        extensions: [
          history(),
          // Enter breaks the line without indenting it, as in a text area.
          keymap.of([{ key: 'Enter', run: insertNewline }, ...historyKeymap, ...defaultKeymap]),
          placeholderText(placeholder),
          lineWrappingOf(shownValueRef.current, look.wrapLines),
          lookOf(rows, look),
          EditorView.contentAttributes.of({
            id,
            'aria-labelledby': labelId,
            spellcheck: 'false',
            autocorrect: 'off',
            autocapitalize: 'off',
          }),
          // A paste whose text alone is more than the editor holds is refused before the editor
          // splits it into lines (2M lines cost it a few hundred ms just to be dropped).
          EditorView.domEventHandlers({
            paste(event) {
              const { refusesSize: refusesPasted, onRefused: refused } = callbacksRef.current;
              const text = event.clipboardData?.getData('text/plain') ?? '';
              pastedTextRef.current = null;
              if (!refusesPasted?.(leastLineCount(text), text.length)) {
                pastedTextRef.current = text;
                return false;
              }
              event.preventDefault();
              refused?.();
              return true;
            },
          }),
          EditorState.transactionFilter.of((tr) => {
            const { refusesSize: refusesDoc, onRefused: refused } = callbacksRef.current;
            if (!tr.docChanged || tr.annotation(fromValue) || !refusesDoc?.(tr.newDoc.lines, tr.newDoc.length))
              return tr;
            refused?.();
            return [];
          }),
          EditorView.updateListener.of((update) => {
            if (!update.docChanged || update.transactions.some((tr) => tr.annotation(fromValue))) return;
            const doc = update.state.doc;
            shownValueRef.current = doc;
            const pastedText = pastedTextRef.current;
            pastedTextRef.current = null;
            const isPaste = update.transactions.some((tr) => tr.isUserEvent('input.paste'));
            if (pastedText !== null && isPaste) knowDocumentString(doc, pastedText);
            const isDrop = update.transactions.some((tr) => tr.isUserEvent('input.drop'));
            callbacksRef.current.onChange(doc, isPaste || isDrop);
          }),
        ],
      }),
    });
    viewRef.current = view;
    return () => {
      view.destroy();
      viewRef.current = null;
    };
    // The editor is made once; later values arrive through the effect below.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => {
    const view = viewRef.current;
    if (!view || value === shownValueRef.current) return;
    shownValueRef.current = value;
    view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: value }, annotations: fromValue.of(true) });
  }, [value]);

  return (
    <div
      ref={hostRef}
      className="w-full font-mono bg-bg-entry border border-border-card rounded-xl overflow-hidden text-text-primary focus-within:border-accent"
    />
  );
}
