// What the views use from the documents: PNG export, the PDF pipeline, the three templates and the file names.
export { exportElementPng } from './pngExport';
export { setCanvasCapturePainter, type CanvasCapturePainter } from './canvasCapture';
export { renderHtmlToPdf } from './pdfPipeline';
export { exportSpcCertificatePdf, type SpcCertificateMetadata } from './templates/spcCertificate';
export { exportQuotationPdf, type QuotationMetadata } from './templates/quotation';
export { exportFaiProtocolPdf, type FaiChecklistEntry, type FaiProtocolHeader } from './templates/faiProtocol';
export { turkishAmount } from './numberFormat';
export { InvalidDocumentDataError } from './requireNumbers';
export { spcChartPngName, surfaceProfilePngName, toolpathPngName } from './fileNames';
